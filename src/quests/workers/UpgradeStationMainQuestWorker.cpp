/*
 * Ends a quest about one station by listening to that station's buy event or to its current
 * upgrade task, and steers idle driving toward the same station. Start looks up the station and
 * task, completes at once when the goal is already met, and otherwise subscribes; Stop drops those
 * subscriptions. Resource updates turn guidance on and off through _isResourcesEnough, which keeps
 * each show paired with one hide. TickIdle works by polling instead: it reads the task afresh on
 * each call and keeps its own flags about the station menu.
 */
#include "quests/workers/UpgradeStationMainQuestWorker.h"

#include "platform/di/Container.h"
#include "quests/navigation/QuestShowInfoProvider.h"
#include "quests/workers/QuestGuidance.h"
#include "stations/IStationMenu.h"
#include "stations/StationController.h"
#include "stations/StationUpgradeProvider.h"
#include "stations/progression/ProgressionTask.h"
#include "train/autopilot/AutopilotContext.h"
#include "quests/ui/IQuestWorldWidgets.h"
#include "world/map/MapController.h"

namespace Game::Runtime::Gameplay::Quests {

namespace {
using TaskState = Stations::ProgressionTask::TaskState;

// A missing station and a missing upgrade provider both come out as null, so callers have one
// pointer to test.
Stations::ProgressionTask* CurrentTask(const Stations::StationController* station) {
    auto* provider = station ? station->UpgradeViewModel() : nullptr;
    return provider ? provider->CurrentTask() : nullptr;
}

// An empty list counts as covered, since nothing falls short. With 50 required, 49 available fails
// and 50 passes.
bool AllCovered(const std::vector<Stations::ResourcesAmounts>& lines) {
    for (const auto& line : lines)
        if (line.Available < line.Required.Amount) return false;
    return true;
}
}  // namespace

// The provider counts levels from zero, hence the added one: target 3 is met at level 2, as 2 + 1
// >= 3. Without a provider the level reads 0, which fails a target of 2 or more. An inactive
// station fails whatever its level.
bool UpgradeStationMainQuestWorker::IsReached() const {
    if (!_targetStation) return false;
    if (Config().TargetValue == 1) return _targetStation->IsActive();
    auto* provider = _targetStation->UpgradeViewModel();
    const int32_t level = provider ? provider->CurrentStationLevel() : 0;
    return _targetStation->IsActive() && level + 1 >= Config().TargetValue;
}

void UpgradeStationMainQuestWorker::Start() {
    MainQuestWorkerBase::Start();
    auto& data = _questWorkerDataProvider;
    _targetStation = data.MapController ? data.MapController->GetStationByID(Config().TargetStation) : nullptr;
    _progressionTask = CurrentTask(_targetStation.Get());

    if (Config().TargetValue == 1) {
        if (IsReached()) {
            CompleteQuest();
            return;
        }
        if (_targetStation)
            _buySubscription =
                _targetStation->BuyStationEvent.Subscribe([this](Stations::StationController*) { CompleteQuest(); });
    } else {
        // A paid upgrade counts as done although the station's level has not risen yet, so this
        // test comes before IsReached.
        if (_progressionTask &&
            (_progressionTask->State() == TaskState::Progress || _progressionTask->State() == TaskState::Completed)) {
            _progressionTask = nullptr;
            CompleteQuest();
            return;
        }
        if (IsReached()) {
            CompleteQuest();
            return;
        }
    }
    // A task in another state has no payment left to wait for. For target 1 the buy subscription
    // made above stays in place even when this returns.
    if (!_progressionTask || _progressionTask->State() != TaskState::Resources) return;
    _taskSubscriptions += _progressionTask->OnResourcesChanged.Subscribe(
        [this](const std::vector<Stations::ResourcesAmounts>& lines) { OnResourcesChanged(lines); });
    _taskSubscriptions += _progressionTask->OnTimeStart.Subscribe([this](int32_t, float) { OnTaskStartedOrDone(); });
    _taskSubscriptions += _progressionTask->OnComplete.Subscribe([this] { OnTaskStartedOrDone(); });
    // The events report later changes, so the present amounts are fed in by hand; otherwise a
    // build that is already affordable would get no guidance until the next change.
    OnResourcesChanged(_progressionTask->Resources());
}

void UpgradeStationMainQuestWorker::Stop() {
    MainQuestWorkerBase::Stop();
    _buySubscription.Reset();
    _taskSubscriptions.Clear();
    HideGuidance();
}

// Acts on the change, not on the amounts: going from 40 to 50 of a required 50 shows guidance,
// going on to 60 does nothing, and dropping to 30 hides it again.
void UpgradeStationMainQuestWorker::OnResourcesChanged(const std::vector<Stations::ResourcesAmounts>& lines) {
    if (!AllCovered(lines)) {
        if (_isResourcesEnough) HideGuidance();
    } else if (!_isResourcesEnough) {
        ShowGuidance();
    }
}

// Both the countdown's start and the completion lead here. Clearing the bag first keeps the second
// of the two from completing the quest again.
void UpgradeStationMainQuestWorker::OnTaskStartedOrDone() {
    _taskSubscriptions.Clear();
    HideGuidance();
    // A purchase completes through the station's buy event instead.
    if (Config().TargetValue > 1) CompleteQuest();
}

void UpgradeStationMainQuestWorker::ShowGuidance() {
    _isResourcesEnough = true;
    if (!_targetStation) return;
    const auto height = Config().TargetValue < 2 ? ArrowHeight::Mid : ArrowHeight::Default;
    QuestGuidance::Show(_questWorkerDataProvider, _targetStation->transform(), ArrowSize::Big, height);
    if (auto* screen = Screen()) screen->ShowStationWidgetHand(*_targetStation);
}

// The flag makes repeated calls harmless, so Stop can call this whether or not guidance was shown.
void UpgradeStationMainQuestWorker::HideGuidance() {
    if (!_isResourcesEnough) return;
    _isResourcesEnough = false;
    QuestGuidance::Hide(_questWorkerDataProvider, _targetStation ? &_targetStation->transform() : nullptr);
    if (auto* screen = Screen(); screen && _targetStation) screen->HideStationWidgetHand(*_targetStation);
}

IQuestWorldWidgets* UpgradeStationMainQuestWorker::Screen() const {
    auto* container = _questWorkerDataProvider.Container;
    return container ? container->TryResolve<IQuestWorldWidgets>() : nullptr;
}

void UpgradeStationMainQuestWorker::OnTryShowQuestDetail() {
    if (auto* info = _questWorkerDataProvider.ShowInfoProvider; info && _targetStation)
        info->ShowMapPoint(_targetStation->transform(), nullptr);
}

// Checks run from least to most ready: a task past its resource stage needs no driving, a missing
// resource gives a gathering target, and the station itself comes last, once the cost is covered.
IdleStep UpgradeStationMainQuestWorker::GetIdleStep() {
    auto* task = CurrentTask(_targetStation.Get());
    if (_targetStation && task && task->State() != TaskState::Resources) return IdleStep::None();
    bool affordable = false;
    if (auto* gather = GetResourceGatherTarget(task, affordable)) return {gather, false};
    if (!affordable || !_targetStation) return IdleStep::None();
    // A station not yet active is approached at its platform spawn point when it has one;
    // otherwise its own transform serves.
    if (_targetStation->IsActive() || !_targetStation->PlatformSpawnPosition) return {&_targetStation->transform(), true};
    return {_targetStation->PlatformSpawnPosition, true};
}

void UpgradeStationMainQuestWorker::TickIdle(GameMode::Autopilot::AutopilotContext& context) {
    auto* task = CurrentTask(_targetStation.Get());
    const bool ready = _targetStation && _targetStation->IsTrainStayNearStation() && task && task->CanRun();
    auto* menu = _questWorkerDataProvider.Container
                     ? _questWorkerDataProvider.Container->TryResolve<Stations::IStationMenu>()
                     : nullptr;
    const bool openHere = menu && menu->IsOpen() && menu->CurrentStation() == _targetStation;

    // The menu was shown on this visit and is no longer open here, which is read as a dismissal.
    if (_popupShownThisVisit && !openHere && !_awaitingReturn) {
        // The player closed the menu: wait until the train has left before offering again.
        _awaitingReturn = true;
        _leftSinceDismiss = false;
    }
    // Until the train has been seen away from the station, the call returns without navigation or
    // a hold, so a dismissed menu does not keep the train there. After that it is steered back,
    // and the flags reset once the station is ready again.
    if (_awaitingReturn) {
        if (_targetStation && !_targetStation->IsTrainExists()) _leftSinceDismiss = true;
        if (!_leftSinceDismiss) return;
        if (!ready) {
            const auto step = GetIdleStep();
            context.SetNavigation(step.Target, step.CenterStop, 0);
            return;
        }
        _awaitingReturn = _leftSinceDismiss = _popupShownThisVisit = false;
    }
    const auto step = GetIdleStep();
    context.SetNavigation(step.Target, step.CenterStop, 0);
    if (!ready) return;
    if (_targetStation->IsActive() && !openHere && menu) {
        menu->Show(*_targetStation, false);
        _popupShownThisVisit = true;
    }
    // The hold is requested on each ready tick, also while the menu is open or the station is
    // still inactive.
    context.RequestHold();
}

}  // namespace Game::Runtime::Gameplay::Quests
