/*
 * Drives the event lifecycle by reacting to the runner, the service and the reward gate. Once
 * events are open, Resolve starts, resumes or closes the saved event. When the runner reports an
 * end, the result is recorded as a pending reward, and the next event starts after the gate goes
 * idle with that reward gone. Two flags carry this across callbacks: _finishDeferred for an end
 * not yet handled, and _startPending for a start that waits on the reward. Score and milestone
 * changes only refresh the phase.
 */
#include "leaderboard/LeaderboardEventController.h"

#include "leaderboard/IEventRewardGate.h"
#include "leaderboard/LeaderboardEventAvailabilitySystem.h"
#include "leaderboard/LeaderboardEventRunner.h"
#include "leaderboard/LeaderboardEventService.h"
#include "leaderboard/LeaderboardEventSession.h"
#include "leaderboard/LeaderboardSnapshotProvider.h"
#include "leaderboard/MilestoneProgressResolver.h"
#include "platform/core/Log.h"
#include "shared/analytics/GameAnalyticsService.h"

namespace Game::Runtime::Gameplay::Leaderboard {

using Services::Analytics::GameAnalyticsService;

LeaderboardEventController::LeaderboardEventController(LeaderboardEventAvailabilitySystem& availability,
                                                       LeaderboardEventRunner& runner, LeaderboardEventService& service,
                                                       LeaderboardEventSession& session,
                                                       LeaderboardSnapshotProvider& snapshotProvider,
                                                       MilestoneProgressResolver& resolver, IEventRewardGate& rewardGate)
    : _availability(availability),
      _runner(runner),
      _service(service),
      _session(session),
      _snapshotProvider(snapshotProvider),
      _resolver(resolver),
      _rewardGate(rewardGate) {}

void LeaderboardEventController::Initialize() {
    // The handlers are attached before Resolve, so whatever the runner or service raises while an
    // event is being started is already heard.
    _subscriptions += _runner.OnEventFinished.Subscribe([this] { OnEventFinished(); });
    _subscriptions += _service.OnScoreChanged.Subscribe([this](int32_t) { SyncPhase(); });
    _subscriptions += _service.OnMilestonesClaimedChanged.Subscribe([this](int32_t) { SyncPhase(); });
    _subscriptions += _rewardGate.OnIdle().Subscribe([this] { OnRewardGateIdle(); });
    if (_availability.IsAvailable()) {
        Resolve();
        return;
    }
    _availabilitySubscription = _availability.OnAvailabilityChanged.Subscribe([this] {
        // One opening is enough: dropping the subscription keeps later availability changes from
        // resolving again over a live event.
        _availabilitySubscription.Reset();
        Resolve();
    });
}

void LeaderboardEventController::Dispose() {
    _subscriptions.Clear();
    _availabilitySubscription.Reset();
}

void LeaderboardEventController::Resolve() {
    Engine::Log::Info("[LeaderboardEventController] Events open; saved event '{}'{}", _service.EventId(),
                      _session.IsExpired() ? ", ended while away" : "");
    if (!_session.HasSavedEvent()) {
        StartEvent(true);
    } else if (_session.IsExpired()) {
        // The result has to be taken from the old event before StartNext moves on. Unlike an end
        // during play, this path starts the next event at once, even with the reward still
        // pending.
        CompleteCurrentEvent();
        StartNext();
        return;
    } else {
        StartEvent(false);
        // The phase starts as Preparation in memory, so a resumed event above the threshold looks
        // like a fresh crossing; the false argument keeps it out of analytics.
        SyncPhase(/*reportStart=*/false);
        return;
    }
    SyncPhase();
}

void LeaderboardEventController::StartEvent(bool fresh) {
    _isEventLive = true;
    if (fresh)
        _runner.StartNew(_session.Current());
    else
        _runner.Resume();
}

void LeaderboardEventController::StartNext() {
    const auto& next = _session.Next();
    _isEventLive = true;
    _runner.StartNew(next);
    SyncPhase();
}

void LeaderboardEventController::SyncPhase(bool reportStart) {
    // Reaching the threshold exactly counts: with a threshold of 10, a score of 9 is Preparation
    // and 10 is Active.
    const auto phase = _service.Score() >= _session.Current().ScoreEntryThreshold ? LeaderboardEventPhase::Active
                                                                                  : LeaderboardEventPhase::Preparation;
    if (phase == _phase) return;
    const auto previous = _phase;
    // Stored before the event is raised, so handlers that read Phase, or cause another SyncPhase,
    // see the new value.
    _phase = phase;
    OnPhaseChanged(phase);
    // The start is reported on the step up to Active, not on the fall back to Preparation when a
    // new event begins with a low score.
    if (reportStart && previous == LeaderboardEventPhase::Preparation && phase == LeaderboardEventPhase::Active)
        GameAnalyticsService::Instance().LeaderboardEventStart(_session.Current().EventId, _service.Score());
}

// An event leaves a result only if the player reached the threshold and no earlier reward is
// waiting, so an uncollected reward is not overwritten.
bool LeaderboardEventController::WillProducePending() {
    return !_service.PendingReward() && _service.Score() >= _session.Current().ScoreEntryThreshold;
}

void LeaderboardEventController::CompleteCurrentEvent() {
    if (!WillProducePending()) return;
    // Progress 1.0 ranks the player against the standings at the event's end, whatever the clock
    // says now.
    const int32_t place = _snapshotProvider.GetPlayerPlace(1.0f);
    const int32_t score = _service.Score();
    _service.SetPendingReward(_service.EventId(), place, score, _service.MilestonesClaimed());
    GameAnalyticsService::Instance().LeaderboardEventComplete(_session.Current().EventId, score, place);
}

void LeaderboardEventController::OnEventFinished() {
    _isEventLive = false;
    // A reward window may still be working with this event, so the end is only noted and
    // OnRewardGateIdle handles it later.
    if (_rewardGate.IsBusy()) {
        _finishDeferred = true;
        return;
    }
    CompleteOrDeferStart();
}

void LeaderboardEventController::CompleteOrDeferStart() {
    // Asked before recording, because once the reward is pending the same question answers false.
    // With no result to collect, the next event starts right away.
    if (WillProducePending()) {
        _startPending = true;
        CompleteCurrentEvent();
        return;
    }
    StartNext();
}

void LeaderboardEventController::OnRewardGateIdle() {
    // One idle signal does one step: a deferred end that records a reward sets _startPending here,
    // and the start then waits for a later idle.
    if (_finishDeferred) {
        _finishDeferred = false;
        // Ends the old event first; the flag is already cleared, so another idle signal cannot
        // finish it twice.
        CompleteOrDeferStart();
    } else if (_startPending && !_service.PendingReward()) {
        _startPending = false;
        StartNext();
    }
}

// Ranks at the event's present progress, whereas the recorded result uses its end.
int32_t LeaderboardEventController::PlayerPlace() { return _snapshotProvider.GetPlayerPlace(_session.Progress01()); }

float LeaderboardEventController::CurrentMilestoneProgress() {
    const auto state = _resolver.Resolve(_service.Score());
    // A requirement of zero or less reads as a full bar and avoids the division; otherwise 30 of
    // 40 gives 0.75.
    if (state.RequiredCurrent <= 0) return 1.0f;
    return static_cast<float>(state.ScoreInCurrent) / static_cast<float>(state.RequiredCurrent);
}

bool LeaderboardEventController::AllMilestonesCompleted() {
    const auto count = static_cast<int32_t>(_session.Current().Milestones.size());
    // An event without milestones does not count as completed.
    return count > 0 && _service.MilestonesClaimed() >= count;
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
