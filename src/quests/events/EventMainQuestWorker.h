/*
 * The worker moves an attempt from collecting to playing to ending. Boarded units and picked-up
 * wagons come in through handlers, and CanPlayMiniGame opens play once nothing is left in either
 * collection. The longer flows are static coroutines that receive the worker as a raw pointer plus
 * a cancellation token, so a flow must be cancelled before its worker goes away. The timer, the
 * task, the cancellation source and the subscriptions are held by the worker itself, while scene
 * objects are mostly reached through handles.
 */
#pragma once
// An event quest: collect its quest passengers and wagons, then play the incident's mini-game at
// each place station (five hits on the roulette), and, when the quest names one, hand everything
// over at a target station. With the remote event-quest flag on the quest is timed: a start
// window with a speed booster, a time limit with an offer of two more minutes, a cooldown before
// another attempt and a paid retry of a lost mini-game.
#include "quests/config/MainQuestConfigs.h"
#include "quests/delivery/QuestWagonPoints.h"
#include "platform/async/Async.h"
#include "quests/delivery/QuestPassengerSpawner.h"
#include "quests/main/BaseMainQuestWorker.h"
#include "stations/progression/ProgressionTask.h"
#include "stations/progression/ResourcesAmounts.h"
#include "quests/main/IIdleQuestExecutor.h"
#include "quests/main/IIdleQuestStep.h"
#include "quests/navigation/QuestPositionProviders.h"
#include "shared/timing/SyncedTimer.h"

#include <map>
#include <memory>
#include <vector>

namespace Game::Runtime::Gameplay::Units {
class IUnit;
}
namespace Game::Runtime::Gameplay::Train::Stats {
class IUnit;
}
namespace Game::Runtime::Systems {
class EventQuestFlowSystem;
}

namespace Game::Runtime::Gameplay::Quests {

class BaseQuestCutsceneZone;
class QuestWagonReceiveArea;

// The two idle interfaces let the autopilot ask for a step through GetIdleStep and drive the quest
// through TickIdle, beside the normal Start, Stop and Clear calls.
class EventMainQuestWorker final : public BaseMainQuestWorker<Data::Configs::EventMainQuestConfig>,
                                   public IIdleQuestStep,
                                   public IIdleQuestExecutor {
public:
    enum class State { Simple = 0, Timer = 1, MiniGame = 2, Final = 3, Cooldown = 4, Wait = 5 };
    enum class MiniGameResult { Continue = 0, Fail = 1, Restart = 2 };
    // This also seeds _tapsLeft, so a fresh worker reports five through TapsLeft().
    static constexpr int32_t RequiredHits = 5;

    explicit EventMainQuestWorker(QuestWorkerDataProvider dataProvider);
    ~EventMainQuestWorker() override;

    MainQuestType Type() const override { return MainQuestType::Event; }
    void Start() override;
    void Stop() override;
    void Clear() override;
    IdleStep GetIdleStep() override;
    void TickIdle(GameMode::Autopilot::AutopilotContext& context) override;

    State QuestState() const { return _state; }
    bool IsMiniGameActive() const { return _miniGameRunning; }
    // An incident waiting at its station.
    struct Cutscene {
        Engine::Handle<Stations::StationController> Station;
        Engine::Handle<BaseQuestCutsceneZone> Zone;
    };

    // Both collections must be empty: with no passengers left but one wagon still to pick up, the
    // result is false. A worker that has nothing to collect also gives true, so this alone does
    // not prove that a scene was built.
    bool CanPlayMiniGame() const { return _trackedUnits.empty() && _pickupAreas.empty(); }
    int32_t TapsLeft() const { return _tapsLeft; }
    const std::vector<Cutscene>& Cutscenes() const { return _cutscenes; }
    // The result is null when no zone is active, so test it before use.
    BaseQuestCutsceneZone* ActiveZone() const { return _activeZone.Get(); }
    const std::vector<Stations::ResourcesAmounts>& Lines() const { return _resources; }
    const std::vector<QuestWagonPickup>& PickupAreas() const { return _pickupAreas; }
    const Data::Configs::EventPlace& DefaultPlace() const;

protected:
    void OnTryShowQuestDetail() override;

private:
    // ---- The scene of an attempt ----
    void BuildScene();
    void ClearScene();
    // Train::Stats::IUnit is a separate type from the Units::IUnit that is also declared above, so
    // keep the qualifier when touching this signature.
    void OnUnitBoarded(const Train::Stats::IUnit& unit);
    void OnWagonPickedUp(QuestWagonPickupArea* area);
    void CheckNextStage();
    void OnTrainStop(Stations::StationController* station);
    // The zone and station pointers stay in the coroutine across its suspensions. They have to
    // remain valid until it ends or is cancelled through the token.
    static Engine::Task<void> MiniGame(EventMainQuestWorker* self, BaseQuestCutsceneZone* zone,
                                       Stations::StationController* station, Engine::CancellationToken token);
    void CheckEnd();
    void OnReceived();
    void EndQuest();
    void RefreshTask();
    Stations::StationController* NearestZoneStation() const;
    void GuideToNearestZone();
    void RegisterCollectProviders();
    void RegisterFinalProvider();

    // ---- The timed flow ----
    static Engine::Task<void> StartAttempt(EventMainQuestWorker* self, bool afterCooldown, Engine::CancellationToken token);
    static Engine::Task<void> OfferMoreTime(EventMainQuestWorker* self, Engine::CancellationToken token);
    static Engine::Task<void> OfferStartNow(EventMainQuestWorker* self, Engine::CancellationToken token);
    // The task yields a value so that the code awaiting it can choose between going on, failing
    // and restarting.
    static Engine::Task<MiniGameResult> FailRule(EventMainQuestWorker* self, Engine::CancellationToken token);
    void StartTimer(int32_t seconds, bool startsIn);
    void StopTimer();
    void OnTimerEnd();
    void RestartWithCooldown();
    int32_t ElapsedSeconds() const;
    std::string TryKey() const;
    std::string Title() const;

    State _state = State::Simple;
    std::vector<Data::QuestPassengerType> _trackedPassengers;
    TrackedQuestPassengers _trackedUnits;
    std::vector<QuestWagonPickup> _pickupAreas;
    Engine::Handle<QuestWagonReceiveArea> _receiveArea;
    std::vector<Stations::ResourcesAmounts> _resources;
    // This initialiser reads the data provider inherited from the base, which works because bases
    // are constructed before derived members.
    QuestPositionProviders _positionProviders{_questWorkerDataProvider.ShowInfoProvider};
    std::vector<Engine::Handle<Train::SpecialWagonController>> _wagonsWithTrain;
    std::vector<Cutscene> _cutscenes;
    std::vector<Engine::Handle<Stations::StationController>> _lockedStations;
    Engine::Handle<BaseQuestCutsceneZone> _activeZone;
    // IsMiniGameActive reads just this flag, so a mini-game that ends, even by cancellation, has
    // to reset it or the worker keeps reporting a running game.
    bool _miniGameRunning = false;
    bool _useFlow = false;
    bool _finalStage = false;
    // A raw pointer that the worker does not own; it starts out null.
    Systems::EventQuestFlowSystem* _eventFlowSystem = nullptr;
    std::unique_ptr<Utils::Timing::SyncedTimer> _timer;
    int32_t _miniGameFails = 0;
    int32_t _miniGameMaxFails = 1;
    int32_t _tryNum = 0;
    int32_t _lastTimerTime = 0;
    int32_t _tapsLeft = RequiredHits;
    // Kept as a double because a float can no longer tell neighbouring whole numbers apart above
    // 16,777,216, which would spoil differences between large clock values.
    double _startTime = 0.0;
    std::unique_ptr<Stations::ProgressionTask> _task;
    std::unique_ptr<Engine::CancellationTokenSource> _scope;
    // Members are destroyed in reverse order of declaration, so the subscriptions go before
    // _scope, _task, _timer and the lists above. Keep them last, so that the state their handlers
    // use still exists when they are released.
    Engine::Subscription _boardSubscription;
    Engine::Subscription _stopSubscription;
    Engine::Subscription _receiveSubscription;
    Engine::Subscription _timerSubscription;
    Engine::SubscriptionBag _pickupSubscriptions;
};

}  // namespace Game::Runtime::Gameplay::Quests
