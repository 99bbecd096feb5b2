/*
 * Runs the main quests of the current location: configured records become a waiting queue, workers
 * are started from it up to a display limit, and rewards are settled as they are taken. The first
 * quests start as soon as the list is built; once the running list is empty, the next ones sit out
 * a pause in _prepareRunQuestQueue. Workers report through events, often from inside their own
 * calls, so a removed worker is parked in _finishedWorkers and destroyed at the next OnUpdate.
 */
#include "quests/main/MainQuestRunner.h"

#include "economy/rewards/RewardSystem.h"
#include "frame/providers/GameDataProvider.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/providers/QuestDataProvider.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/async/Awaitables.h"
#include "platform/async/OperationCanceled.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "quests/main/MainQuestWorkerFactory.h"
#include "quests/main/QuestWorkerDataProvider.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "quests/ui/IQuestScreen.h"
#include "quests/ui/IRateUsRequest.h"
#include "world/map/MapController.h"

#include <algorithm>
#include <stdexcept>

namespace Game::Runtime::Gameplay::Quests {

namespace {
using Analytics = Services::Analytics::GameAnalyticsService;
using RemoteConfig = Services::RemoteConfig::RemoteConfigService;

// The event quest's own flow reports its start and end itself.
bool ReportsOwnFlow(const IMainQuestWorker& worker, bool useFlow) {
    return useFlow && worker.Type() == Data::MainQuestType::Event;
}
}  // namespace

// Reaching zero does two things at once: the entry becomes ready to start and stops holding a
// place in IsViewListFull. With 0.02 s left, a 0.03 s frame gives -0.01 and both happen in that
// update.
void MainQuestRunner::WaitQuestData::DecreaseTime(float deltaTime) {
    Timer -= deltaTime;
    if (Timer <= 0.0f) IsPrepareCompleted = true;
}

// The map and the reward system are optional, hence the null checks: without a map there is no
// refresh when a branch opens, and without a reward system no coins are given.
MainQuestRunner::MainQuestRunner(Engine::Di::Container& container)
    : _diContainer(container),
      _questDataProvider(container.Resolve<Data::Providers::QuestDataProvider>()),
      _locationDataProvider(container.Resolve<Data::Providers::LocationDataProvider>()),
      _gameDataProvider(container.Resolve<Data::Providers::GameDataProvider>()),
      _mapController(container.TryResolve<World::MapController>()),
      _rewardSystem(container.TryResolve<Services::Economy::RewardSystem>()) {
    if (auto* screen = container.TryResolve<IQuestScreen>()) screen->BindMainQuestDataWithView(*this);
    if (_mapController)
        _openBranchSubscription = _mapController->OpenBranchEvent.Subscribe([this](Data::StationID) { RaiseUpdateData(); });
}

// The pending list task holds a plain pointer to the runner, so its delay is cancelled here; its
// cancelled path returns without touching that pointer.
MainQuestRunner::~MainQuestRunner() {
    _lifetime.Cancel();
    if (_startQuestsCts) _startQuestsCts->Cancel();
}

void MainQuestRunner::Run() {
    _isRunning = true;
    // Calling Run while quests are running leaves them as they are. Calling it again before the
    // list is built just restarts the short delay.
    if (_runningWorkers.empty()) StartListBuilding(0.1f);
}

void MainQuestRunner::StartListBuilding(float startDelay) {
    // At most one build may be pending, otherwise two delays could each rebuild the list.
    if (_startQuestsCts) _startQuestsCts->Cancel();
    _startQuestsCts = Engine::CancellationTokenSource::CreateLinked({_lifetime.Token()});
    StartNewQuestListAsync(this, startDelay, _startQuestsCts->Token()).Forget();
}

Engine::Task<void> MainQuestRunner::StartNewQuestListAsync(MainQuestRunner* self, float startDelay,
                                                          Engine::CancellationToken token) {
    if (!self->_isRunning) co_return;
    bool cancelled = false;
    try {
        co_await Engine::Async::Delay(startDelay, token);
    } catch (const Engine::OperationCanceled&) {
        cancelled = true;
    }
    if (cancelled) co_return;
    // Checked again because things may have changed during the wait. Stop cancels this token, so
    // _isRunning needs no second look.
    if (token.IsCancellationRequested() || self->IsAllQuestsCompleted()) co_return;
    self->BuildQuestList();
}

void MainQuestRunner::BuildQuestList() {
    // Parked rather than destroyed, since a worker may still be referred to until the next update.
    for (auto& running : _runningWorkers) _finishedWorkers.push_back(std::move(running.Worker));
    _runningWorkers.clear();
    _waitQuestQueue.clear();
    if (_gameDataProvider.HasBalance()) {
        for (const auto& config : _gameDataProvider.CurrentQuestConfig().QuestConfigs) {
            if (!config) continue;
            WaitQuestData entry;
            entry.IsNewQuest = _questDataProvider.GetQuestDataForCurrentLocation(config->id, entry.SaveData);
            // A completed quest comes back as an empty record.
            if (!entry.IsNewQuest && !entry.SaveData.id) continue;
            entry.SaveData.id = config->id;
            entry.Config = config;
            _waitQuestQueue.push_back(std::move(entry));
        }
    }
    TryRunNextQuestFromQueue();
    RaiseUpdateData();
}

// Pausing entries hold their places. With a limit of 3, one running quest and two pausing ones
// fill the list; when both timers run out the count drops to 1 and the two can start.
bool MainQuestRunner::IsViewListFull() const {
    const int32_t started = static_cast<int32_t>(_runningWorkers.size());
    if (started >= MAX_WORKERS_COUNT) return true;
    const auto pausing = std::count_if(_prepareRunQuestQueue.begin(), _prepareRunQuestQueue.end(),
                                       [](const WaitQuestData& e) { return e.IsWaitRun && e.Timer > 0.0f; });
    return started + static_cast<int32_t>(pausing) >= MAX_WORKERS_COUNT;
}

// Starts quests until the limit is reached, taking from the pause queue while any entry there is
// ready and from the waiting queue otherwise.
void MainQuestRunner::TryRunNextQuestFromQueue() {
    if (IsViewListFull()) return;
    // Looked up anew at every use, because the loop removes entries from the queue and an earlier
    // iterator would be stale.
    auto finishedPause = [this] {
        return std::find_if(_prepareRunQuestQueue.begin(), _prepareRunQuestQueue.end(),
                            [](const WaitQuestData& e) { return e.IsPrepareCompleted; });
    };
    while (!_waitQuestQueue.empty() || finishedPause() != _prepareRunQuestQueue.end()) {
        WaitQuestData entry;
        if (auto it = finishedPause(); it != _prepareRunQuestQueue.end()) {
            // The head of the pause queue goes first once any entry there is through its pause.
            entry = std::move(_prepareRunQuestQueue.front());
            _prepareRunQuestQueue.pop_front();
        } else {
            entry = std::move(_waitQuestQueue.front());
            _waitQuestQueue.pop_front();
        }
        std::unique_ptr<IMainQuestWorker> worker;
        try {
            worker = MakeWorker(*entry.Config);
        } catch (const std::invalid_argument& e) {
            Engine::Log::Error("[MainQuestRunner] {} (quest '{}')", e.what(), entry.Config->id);
            return;
        }
        entry.SaveData.id = entry.Config->id;
        Data::QuestData& stored = _questDataProvider.OnStartQuest(entry.SaveData);
        // The worker keeps the address of its record, so it gets the stored one; entry.SaveData is
        // gone at the end of this pass.
        worker->Init(entry.Config, stored);
        StartQuest(std::move(worker));
        if (IsViewListFull()) break;
    }
    RaiseUpdateData();
}

std::unique_ptr<IMainQuestWorker> MainQuestRunner::MakeWorker(const Data::Configs::MainQuestConfig& config) {
    if (WorkerFactoryOverride) return WorkerFactoryOverride(config);
    return MainQuestWorkerFactory::Create(config.Type(), QuestWorkerDataProvider(_diContainer));
}

void MainQuestRunner::StartQuest(std::unique_ptr<IMainQuestWorker> worker) {
    // Kept for the reward step, which decides with this value and not with a fresh read of the
    // setting. Each start overwrites it for all workers.
    _useFlow = RemoteConfig::EventQuests;
    // Stays valid after the move below: only the owning pointer moves, not the worker.
    IMainQuestWorker& ref = *worker;
    Running running;
    running.Worker = std::move(worker);
    _runningWorkers.push_back(std::move(running));
    auto* self = this;
    // Subscribed before Start: a quest already satisfied completes inside it.
    _runningWorkers.back().State =
        ref.UpdateStateEvent().Subscribe([self](IMainQuestWorker& w, bool own) { self->OnQuestUpdateState(w, own); });
    _runningWorkers.back().Reward = ref.OnTakeQuestRewardEvent().Subscribe(
        [self](IMainQuestWorker& w, glm::vec3 point, bool screen) { self->OnTakeQuestReward(w, point, screen); });
    ref.Start();
    // Even if Start led to the worker's removal, ref can still be used, because removed workers
    // live until the next OnUpdate.
    if (!ReportsOwnFlow(ref, _useFlow)) Analytics::Instance().QuestStart();
}

void MainQuestRunner::OnUpdate() {
    // Comes before the running check so that workers parked by Stop are freed as well.
    _finishedWorkers.clear();
    if (!_isRunning) return;
    // Works on a copy because a worker's update may change the running list. Find skips those
    // removed meanwhile, and the parked workers keep the copied pointers valid.
    std::vector<IMainQuestWorker*> workers;
    for (auto& running : _runningWorkers) workers.push_back(running.Worker.get());
    for (auto* worker : workers)
        if (Find(*worker)) worker->OnUpdate();
    bool anyDone = false;
    for (auto& entry : _prepareRunQuestQueue) {
        if (entry.IsWaitRun) entry.DecreaseTime(Engine::Time::DeltaTime());
        anyDone = anyDone || entry.IsPrepareCompleted;
    }
    // Done after the loop, since starting quests removes entries from the queue being walked.
    if (anyDone) TryRunNextQuestFromQueue();
}

void MainQuestRunner::OnQuestUpdateState(IMainQuestWorker& worker, bool isSelfPriority) {
    // A refresh of one card ends here and doesn't announce completion, even for a completed quest.
    if (isSelfPriority) {
        UpdateOneDataItemEvent.Invoke(*this, worker);
        return;
    }
    RaiseUpdateData();
    // Every full update of a completed quest passes this point, so a booster change while the
    // reward waits raises QuestCompleteEvent again. Listeners have to accept repeats.
    if (!worker.IsCompleted()) return;
    if (worker.IsTakenReward())
        OnTakeQuestRewardEvent.Invoke(*this, worker);
    else
        QuestCompleteEvent.Invoke(*this, worker);
}

// Settles a taken reward: saves the completion, detaches and parks the worker, pays the coins,
// then lines up the next quests. It runs inside the worker's own TakeReward.
void MainQuestRunner::OnTakeQuestReward(IMainQuestWorker& worker, glm::vec3 rewardPoint, bool isScreenPlace) {
    // Read before anything changes: QuestId comes from the save record that OnCompleteQuest is
    // about to act on.
    const std::string questId = worker.QuestId();
    const auto type = worker.Type();
    const int32_t reward = worker.CoinReward();
    const bool ownFlow = ReportsOwnFlow(worker, _useFlow);

    _questDataProvider.OnCompleteQuest(questId);
    if (auto* running = Find(worker)) {
        // Unsubscribed before Clear, whose last state change would otherwise pass through
        // OnQuestUpdateState and announce the same reward a second time.
        running->State.Reset();
        running->Reward.Reset();
    }
    worker.Clear();
    _locationDataProvider.AddCompletedQuest();
    // Has to precede TryUpdatePrepareQuestQueue, which does nothing while a worker is still
    // listed.
    RemoveRunning(worker);
    // The grant is credited and saved at once, together with the quest's completed mark; the fly
    // only shows it landing.
    if (_rewardSystem) _rewardSystem->GiveCurrency(reward, rewardPoint).Forget();
    Analytics::Instance().OnMainQuestRewardClaimed(type, questId, isScreenPlace ? "main_screen" : "menu");
    TryShowRateUs(questId);
    TryUpdatePrepareQuestQueue();
    RaiseUpdateData();
    Analytics::Instance().SetQuest(_questDataProvider.GetCurrentLocationCompletedQuestsCount());
    if (!ownFlow) Analytics::Instance().QuestComplete();

    if (_isRunning && IsAllQuestsCompleted()) {
        CompletedAllQuestsForLevelEvent.Invoke(*this);
        // Tested again after the listeners have run: if they moved the game on to a place with
        // open quests, say 0 of 8 done, a new list is built after two seconds. If the count still
        // stands at 8 of 8, nothing is scheduled.
        if (!IsAllQuestsCompleted()) StartListBuilding(2.0f);
    }
}

// Quests come in batches. With a limit of 3 and five quests, three start at once, and the other
// two begin their pause when the third reward has been taken, not after the first.
void MainQuestRunner::TryUpdatePrepareQuestQueue() {
    if (IsViewListFull() || !_runningWorkers.empty() || _waitQuestQueue.empty()) return;
    const float pause = _gameDataProvider.HasBalance() ? _gameDataProvider.CurrentQuestConfig().RunNextMainQuestTimeout
                                                       : 60.0f;
    while (!IsViewListFull() && !_waitQuestQueue.empty()) {
        WaitQuestData entry = std::move(_waitQuestQueue.front());
        _waitQuestQueue.pop_front();
        entry.IsWaitRun = true;
        entry.SetTimer(pause);
        _prepareRunQuestQueue.push_back(std::move(entry));
        Analytics::Instance().OnQuestPending("main");
    }
}

void MainQuestRunner::TryShowRateUs(const std::string& questId) {
    // A prefix test: "5_2" matches, "15_2" does not.
    if (_locationDataProvider.CurrentLocationID() != Data::LocationID::Green || !questId.starts_with("5_")) return;
    if (auto* rateUs = _diContainer.TryResolve<IRateUsRequest>()) rateUs->RequestRateUs(_lifetime.Token());
}

// Detaches rewards first, then stops each worker while its state subscription still stands, so a
// change announced from inside a worker's Stop is passed on. The workers are parked, as Stop may
// be reached from one of their own events.
void MainQuestRunner::Stop() {
    _isRunning = false;
    if (_startQuestsCts) {
        _startQuestsCts->Cancel();
        _startQuestsCts.reset();
    }
    _openBranchSubscription.Reset();
    for (auto& running : _runningWorkers) {
        running.Reward.Reset();
        running.Worker->Stop();
    }
    for (auto& running : _runningWorkers) _finishedWorkers.push_back(std::move(running.Worker));
    _runningWorkers.clear();
}

// Includes completed quests whose reward is still waiting. The pointers are for use at once: a
// worker removed later is destroyed at the following OnUpdate.
std::vector<IMainQuestWorker*> MainQuestRunner::GetActiveQuests() const {
    std::vector<IMainQuestWorker*> out;
    for (const auto& running : _runningWorkers)
        if (!running.Worker->IsTakenReward()) out.push_back(running.Worker.get());
    return out;
}

// Leaves out the waiting queue: one running and two pausing quests give 3, however many wait
// behind them.
int32_t MainQuestRunner::AllPlannedQuestCount() const {
    return static_cast<int32_t>(_prepareRunQuestQueue.size() + _runningWorkers.size());
}

int32_t MainQuestRunner::AllQuestCount() const {
    if (!_gameDataProvider.HasBalance()) return 0;
    return static_cast<int32_t>(_gameDataProvider.CurrentQuestConfig().QuestConfigs.size());
}

bool MainQuestRunner::IsAllQuestsCompleted() const {
    // Without a balance the total is 0, so this is true and no list gets built. The comparison
    // also holds when more quests are saved as completed than are configured now, such as 9
    // against 8.
    return _questDataProvider.GetCurrentLocationCompletedQuestsCount() >= AllQuestCount();
}

bool MainQuestRunner::IsHasRunningAndNoCollectedRewardQuests() const {
    return std::any_of(_runningWorkers.begin(), _runningWorkers.end(),
                       [](const Running& r) { return r.Worker->IsRunning() && r.Worker->IsRewardAvailable(); });
}

int32_t MainQuestRunner::CurrentProgressLevel() const {
    return const_cast<Data::Providers::LocationDataProvider&>(_locationDataProvider).LocationLevel();
}

int32_t MainQuestRunner::CompletedQuestCount() const {
    return _questDataProvider.GetCurrentLocationCompletedQuestsCount();
}

// The pointers lead into the pause queue itself, so they must not be kept past its next change.
std::vector<const MainQuestRunner::WaitQuestData*> MainQuestRunner::GetNextQuestsData() const {
    std::vector<const WaitQuestData*> out;
    for (const auto& entry : _prepareRunQuestQueue)
        if (entry.IsWaitRun && entry.Timer > 0.0f) out.push_back(&entry);
    return out;
}

bool MainQuestRunner::GetQuestData(const std::string& id, Data::QuestData& saveData) {
    return _questDataProvider.GetQuestDataForCurrentLocation(id, saveData);
}

// Completes the running quests without taking their rewards; queued ones are untouched. The list
// is copied first because a listener may take a reward on the spot and so remove a worker.
void MainQuestRunner::CompletedAllQuestsForCurrentLevel() {
    std::vector<IMainQuestWorker*> workers;
    for (auto& running : _runningWorkers) workers.push_back(running.Worker.get());
    for (auto* worker : workers)
        if (Find(*worker)) worker->CompleteQuest();
    RaiseUpdateData();
}

// Matches by address, so a null result also serves as the test that a worker has left the list.
MainQuestRunner::Running* MainQuestRunner::Find(const IMainQuestWorker& worker) {
    for (auto& running : _runningWorkers)
        if (running.Worker.get() == &worker) return &running;
    return nullptr;
}

void MainQuestRunner::RemoveRunning(const IMainQuestWorker& worker) {
    auto it = std::find_if(_runningWorkers.begin(), _runningWorkers.end(),
                           [&worker](const Running& r) { return r.Worker.get() == &worker; });
    if (it == _runningWorkers.end()) return;
    // The worker is moved out before the erase, which would otherwise destroy it in the middle of
    // its own TakeReward call.
    _finishedWorkers.push_back(std::move(it->Worker));
    _runningWorkers.erase(it);
}

}  // namespace Game::Runtime::Gameplay::Quests
