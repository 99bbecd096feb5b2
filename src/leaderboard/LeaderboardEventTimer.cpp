/*
 * Polls the countdown given to Set about once a second of frame time, announcing the seconds left
 * before it announces the end.
 */
#include "leaderboard/LeaderboardEventTimer.h"

#include "platform/core/Time.h"
#include "shared/time/TimeExtensions.h"

namespace Game::Runtime::Gameplay::Leaderboard {

void LeaderboardEventTimer::Set(EventCountdown countdown) {
    _eventCountdown = countdown;
    _finished = false;
    // Zero lets the next Tick check at once instead of waiting out the old second.
    _accum = 0.0f;
    _lastRemaining = -1;
}

void LeaderboardEventTimer::Tick() {
    if (_accum > 0.0f) {
        _accum -= Engine::Time::DeltaTime();
        return;
    }
    _accum = 1.0f;
    const int64_t now = Util::Extensions::TimeExtensions::Now();
    const int32_t remaining = _eventCountdown.Remaining(now);
    if (remaining != _lastRemaining) {
        _lastRemaining = remaining;
        OnSecondTick(remaining);
    }
    if (!_finished && _eventCountdown.IsFinished(now)) {
        // Marked before the event is raised, so a handler that arms the timer again through Set
        // keeps its fresh state.
        _finished = true;
        OnFinished();
    }
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
