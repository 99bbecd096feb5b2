#pragma once
// Whether leaderboard events are open to this player: once the second location was started, or,
// in the experiment group that starts them early, once the first location reached level 3.
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

namespace Game::Runtime::Data::Providers {
class LocationDataProvider;
}

namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardEventAvailabilitySystem final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;
    static constexpr int32_t RequiredLocation = 1;
    static constexpr int32_t RequiredFirstLocation = 0;
    static constexpr int32_t RequiredFirstLocationLevel = 3;

    explicit LeaderboardEventAvailabilitySystem(Data::Providers::LocationDataProvider& locations);

    bool IsAvailable() const { return _isAvailable; }
    void Dispose() override;

    // Raised only when the answer changes.
    Engine::Event<> OnAvailabilityChanged;

private:
    bool Compute() const;
    void Recompute();

    Data::Providers::LocationDataProvider& _locations;
    bool _isAvailable = false;
    Engine::Subscription _levelSubscription;
    Engine::Subscription _remoteSubscription;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
