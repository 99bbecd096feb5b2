/*
 * Turns the event id and start time in the save into a configuration and a time window. Both are
 * read through the service on every call, so a newly started event counts at once. Progress, time
 * left and expiry each build a fresh countdown and compare it with the clock; only the
 * configuration lookup is cached.
 */
#include "leaderboard/LeaderboardEventSession.h"

#include "frame/config/MainConfig.h"
#include "leaderboard/LeaderboardEventService.h"
#include "shared/time/TimeExtensions.h"

#include <charconv>

namespace Game::Runtime::Gameplay::Leaderboard {

using Util::Extensions::TimeExtensions;

LeaderboardEventSession::LeaderboardEventSession(LeaderboardEventService& service, const Data::Configs::MainConfig& config)
    : _service(service), _cycle(config.LeaderboardEventCycleConfig) {}

const LeaderboardEventSession::LeaderboardEventConfig& LeaderboardEventSession::Current() {
    const std::string saved = _service.EventId();
    // The saved id is the cache key, so a new event forces a new lookup. The null test covers the
    // first call, when both ids may be empty and therefore equal.
    if (!_cachedConfig || saved != _cachedEventId) {
        _cachedEventId = saved;
        _cachedConfig = &GetConfig(saved);
    }
    return *_cachedConfig;
}

const LeaderboardEventSession::LeaderboardEventConfig& LeaderboardEventSession::GetConfig(const std::string& eventId) const {
    if (auto named = Engine::ParseEnum<Data::LeaderboardEventId>(eventId)) return _cycle.GetById(*named);
    int32_t number = 0;
    const char* end = eventId.data() + eventId.size();
    auto [p, ec] = std::from_chars(eventId.data(), end, number);
    // The number must fill the whole string: "2" is taken, while "2x" stops before the end and
    // falls through to the first event.
    if (!eventId.empty() && ec == std::errc() && p == end)
        return _cycle.GetById(static_cast<Data::LeaderboardEventId>(number));
    return _cycle.GetFirst();
}

const LeaderboardEventSession::LeaderboardEventConfig& LeaderboardEventSession::Next() {
    return _cycle.GetNext(Current().EventId);
}

bool LeaderboardEventSession::HasSavedEvent() { return !_service.EventId().empty(); }

EventCountdown LeaderboardEventSession::Countdown() { return BuildCountdown(Current(), _service.StartTime()); }

float LeaderboardEventSession::Progress01() { return Countdown().Progress01(TimeExtensions::Now()); }

int32_t LeaderboardEventSession::TimeLeftSeconds() { return Countdown().Remaining(TimeExtensions::Now()); }

bool LeaderboardEventSession::IsExpired() {
    // With no saved event the countdown would be built from the cycle's first configuration, so
    // that case is ruled out before the clock is asked.
    return HasSavedEvent() && Countdown().IsFinished(TimeExtensions::Now());
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
