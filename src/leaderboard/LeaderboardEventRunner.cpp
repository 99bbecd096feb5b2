/*
 * Starts an event and drives its countdown. StartNew must update the service before Arm reads the
 * session's countdown, and Tick reaches the timer only while an event is armed.
 */
#include "leaderboard/LeaderboardEventRunner.h"

#include "leaderboard/LeaderboardEventService.h"
#include "leaderboard/LeaderboardEventSession.h"
#include "leaderboard/LeaderboardEventTimer.h"
#include "shared/time/TimeExtensions.h"

namespace Game::Runtime::Gameplay::Leaderboard {

LeaderboardEventRunner::LeaderboardEventRunner(LeaderboardEventService& service, LeaderboardEventTimer& timer,
                                               LeaderboardEventSession& session)
    : _service(service), _timer(timer), _session(session) {
    _finishedSubscription = _timer.OnFinished.Subscribe([this] { HandleFinished(); });
}

void LeaderboardEventRunner::StartNew(const Data::Configs::LeaderboardEventConfig& config) {
    _service.StartNew(config.EventId, Util::Extensions::TimeExtensions::Now());
    Arm();
}

void LeaderboardEventRunner::Arm() {
    _timer.Set(_session.Countdown());
    _running = true;
}

void LeaderboardEventRunner::Tick() {
    if (_running) _timer.Tick();
}

void LeaderboardEventRunner::HandleFinished() {
    // Cleared before the signal, so a listener that arms the next event straight away does not
    // have its running flag reset afterwards.
    _running = false;
    OnEventFinished();
}

void LeaderboardEventRunner::Dispose() { _finishedSubscription.Reset(); }

}  // namespace Game::Runtime::Gameplay::Leaderboard
