/*
 * Keeps a cached answer to whether events are open, and recomputes it when a location level or the
 * remote config changes. Listeners hear about a change through OnAvailabilityChanged, while
 * IsAvailable just reads the cache.
 */
#include "leaderboard/LeaderboardEventAvailabilitySystem.h"

#include "frame/providers/LocationDataProvider.h"
#include "frame/remote/RemoteConfigService.h"

namespace Game::Runtime::Gameplay::Leaderboard {

using Services::RemoteConfig::RemoteConfigService;

LeaderboardEventAvailabilitySystem::LeaderboardEventAvailabilitySystem(Data::Providers::LocationDataProvider& locations)
    : _locations(locations) {
    _levelSubscription = _locations.LevelUpdateEvent.Subscribe([this](int32_t, bool) { Recompute(); });
    _remoteSubscription = RemoteConfigService::OnRemoteStateChanged.Subscribe([this] { Recompute(); });
    // Sets the first answer without raising the event, so users must read IsAvailable once before
    // relying on changes.
    _isAvailable = Compute();
}

bool LeaderboardEventAvailabilitySystem::Compute() const {
    // The flag is read on each computation, so a remote change can switch the rule while the game
    // runs.
    if (RemoteConfigService::LeaderboardStartsFromFirstLocation)
        return _locations.ReachLevelOnLocation(RequiredFirstLocation, RequiredFirstLocationLevel);
    return _locations.StartedLocation(RequiredLocation);
}

void LeaderboardEventAvailabilitySystem::Recompute() {
    const bool available = Compute();
    if (available == _isAvailable) return;
    // Stored before the event is raised, so a handler that asks IsAvailable gets the new answer.
    _isAvailable = available;
    OnAvailabilityChanged();
}

void LeaderboardEventAvailabilitySystem::Dispose() {
    _levelSubscription.Reset();
    _remoteSubscription.Reset();
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
