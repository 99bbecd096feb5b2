#pragma once
// Starts, resumes and ends leaderboard events: the two phases of an event, the recording of an
// ended event's result and the hand-over to the next event of the cycle once that result was
// collected. Waits for the availability rule before the first event.
#include "leaderboard/LeaderboardEventPhase.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

namespace Game::Runtime::Gameplay::Leaderboard {

class IEventRewardGate;
class LeaderboardEventAvailabilitySystem;
class LeaderboardEventRunner;
class LeaderboardEventService;
class LeaderboardEventSession;
class LeaderboardSnapshotProvider;
class MilestoneProgressResolver;

class LeaderboardEventController final : public Engine::Di::IInitializable, public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IInitializable, Engine::Di::IDisposable>;

    LeaderboardEventController(LeaderboardEventAvailabilitySystem& availability, LeaderboardEventRunner& runner,
                               LeaderboardEventService& service, LeaderboardEventSession& session,
                               LeaderboardSnapshotProvider& snapshotProvider, MilestoneProgressResolver& resolver,
                               IEventRewardGate& rewardGate);

    void Initialize() override;
    void Dispose() override;

    LeaderboardEventPhase Phase() const { return _phase; }
    // An event is armed and has not finished yet.
    bool IsEventLive() const { return _isEventLive; }
    int32_t PlayerPlace();
    float CurrentMilestoneProgress();
    bool AllMilestonesCompleted();

    Engine::Event<LeaderboardEventPhase> OnPhaseChanged;

private:
    void Resolve();
    void StartEvent(bool fresh);
    void StartNext();
    // `reportStart` false when the phase is only read back from the save: an event whose score
    // passed the threshold in an earlier session was reported then.
    void SyncPhase(bool reportStart = true);
    bool WillProducePending();
    void CompleteCurrentEvent();
    void OnEventFinished();
    void CompleteOrDeferStart();
    void OnRewardGateIdle();

    LeaderboardEventAvailabilitySystem& _availability;
    LeaderboardEventRunner& _runner;
    LeaderboardEventService& _service;
    LeaderboardEventSession& _session;
    LeaderboardSnapshotProvider& _snapshotProvider;
    MilestoneProgressResolver& _resolver;
    IEventRewardGate& _rewardGate;
    LeaderboardEventPhase _phase = LeaderboardEventPhase::Preparation;
    bool _finishDeferred = false;
    bool _startPending = false;
    bool _isEventLive = false;
    Engine::SubscriptionBag _subscriptions;
    Engine::Subscription _availabilitySubscription;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
