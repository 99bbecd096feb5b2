/*
 * Runs the quest of building a railway branch or the exit. Start takes a progression task from the
 * manager, shows it on a widget at each usable dead end and listens to its events. Resource
 * changes switch the arrows and the route on and off, the start of the build ends that guidance,
 * and completion raises the location's level and completes the quest. Stop drops the
 * subscriptions, while Clear also gives back the widgets and the task. _isResourcesEnough records
 * whether guidance is showing.
 */
#include "quests/workers/UnlockBranchMainQuestWorker.h"

#include "frame/config/UnlockBranchMainQuestConfig.h"
#include "frame/providers/GameDataProvider.h"
#include "frame/providers/LocationDataProvider.h"
#include "platform/core/GameObject.h"
#include "quests/navigation/QuestShowInfoProvider.h"
#include "quests/workers/QuestGuidance.h"
#include "shared/localization/LocKeys.h"
#include "shared/time/TimeExtensions.h"
#include "stations/progression/ProgressionManager.h"
#include "stations/progression/ProgressionTask.h"
#include "train/autopilot/AutopilotContext.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "quests/ui/IQuestWorldWidgets.h"
#include "stations/ui/ProgressionView.h"
#include "stations/ui/ProgressionWidget.h"
#include "world/map/MapController.h"
#include "world/rail/RailwayDeadEnd.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace Game::Runtime::Gameplay::Quests {

namespace {
using TaskState = Stations::ProgressionTask::TaskState;

// An exact match counts as covered, 5 of 5 for instance, and so does an empty list, which asks for
// nothing.
bool AllCovered(const std::vector<Stations::ResourcesAmounts>& lines) {
    for (const auto& line : lines)
        if (line.Available < line.Required.Amount) return false;
    return true;
}
}  // namespace

// The scene's end takes the build manager with it; only a quest cleared in play hands its task back.
UnlockBranchMainQuestWorker::~UnlockBranchMainQuestWorker() = default;

// Maps a branch to its line of the balance: Exit takes the last line, other branches the line one
// below their value. With 4 lines, Exit gives 3, a value of 1 gives 0, and a value of 6 is clamped
// to 3. Zero lines give -1 up front, since std::clamp must not be called with an upper bound below
// the lower one.
int32_t UnlockBranchMainQuestWorker::RequirementIndex(Data::BranchType branch, size_t lineRequireCount) {
    if (lineRequireCount == 0) return -1;
    const auto n = static_cast<int32_t>(lineRequireCount);
    const int32_t i = branch == Data::BranchType::Exit ? n - 1 : static_cast<int32_t>(branch) - 1;
    return std::clamp(i, 0, n - 1);
}

// The loaded balance goes before the quest's own config, which serves when there is no balance or
// it has no lines.
const Data::Configs::ProgressionConfig& UnlockBranchMainQuestWorker::Requirement() const {
    auto* game = _questWorkerDataProvider.GameDataProvider;
    if (game && game->HasBalance()) {
        const auto& lines = game->LineRequire();
        const int32_t index = RequirementIndex(Config().BranchType, lines.size());
        if (index >= 0) return lines[static_cast<size_t>(index)];
    }
    return Config().Require;
}

void UnlockBranchMainQuestWorker::Start() {
    MainQuestWorkerBase::Start();
    auto& data = _questWorkerDataProvider;
    auto* locations = data.LocationDataProvider;
    const auto branch = Config().BranchType;
    // The goal may already be reached when the quest starts. Completing here returns before a task
    // or widget exists, so nothing has to be undone. The exit is judged by the location's maximum
    // level, other branches by whether they are open.
    if (locations) {
        if (branch != Data::BranchType::Exit && locations->IsOpenBranch(static_cast<int32_t>(branch))) {
            CompleteQuest();
            return;
        }
        if (branch == Data::BranchType::Exit && locations->IsMaxLevel()) {
            CompleteQuest();
            return;
        }
    }
    _progressionData = Data::ProgressionData{};
    // The new progression data takes over the start time kept in the save, so a build begun
    // earlier does not begin with an empty record.
    _progressionData.StartTime = SaveData().StartValue;
    if (!data.ProgressionManager) return;
    // The worker is the task's owner key, and the callback hands out a reference to its own
    // _progressionData. The task must therefore be removed before the worker goes away in play.
    _progressionTask = &data.ProgressionManager->Get(
        this, Requirement(), [this]() -> Data::ProgressionData& { return _progressionData; }, BaseConfig().id, false);
    // Kept apart from _taskSubscriptions because OnTimeStart clears those, and the completion
    // still has to arrive after that.
    _completeSubscription = _progressionTask->OnComplete.Subscribe([this] { OnTaskComplete(); });

    if (data.MapController) {
        _deadEnds = branch == Data::BranchType::Exit ? data.MapController->GetExitRailwayDeadEnds()
                                                     : data.MapController->GetPathManager().GetActiveDeadEnds(branch);
    }
    for (auto* deadEnd : _deadEnds) {
        if (!deadEnd || !data.QuestWidgets) continue;
        auto* bound = data.QuestWidgets->BindProgressionWidget(*_progressionTask, deadEnd->WidgetWorldPosition());
        if (!bound) continue;
        auto& widget = *bound;
        widget.SetButtonText(LocKeys::Build());
        widget.SetTitle(GetQuestDescription());
        _widgets.push_back(&widget);
        // The dead end's own widget makes way for the bound one; it stays when no widget could be
        // bound.
        deadEnd->HideWidget();
        if (auto* view = widget.View()) {
            auto* pathManager = data.MapController ? &data.MapController->GetPathManager() : nullptr;
            // All widgets show the same task, so the press itself has to record which dead end the
            // player chose.
            _widgetSubscriptions += view->OnRunButtonClick.Subscribe([pathManager, deadEnd] {
                if (pathManager) pathManager->SetLastDeadEnd(deadEnd);
            });
        }
    }

    // Subscribed before Run, so that events raised during Run are not missed.
    _taskSubscriptions += _progressionTask->OnResourcesChanged.Subscribe(
        [this](const std::vector<Stations::ResourcesAmounts>& lines) { OnResourcesChanged(lines); });
    _taskSubscriptions += _progressionTask->OnTimeStart.Subscribe([this](int32_t, float) { OnTimeStart(); });
    _progressionTask->Run();
    const int32_t level = locations ? locations->LocationLevel() : 0;
    _progressionTask->SetAnalyticsParameters(false, level + 1, 0);
}

// Widgets and task survive a stop; ReleaseTask, reached through Clear, returns them.
void UnlockBranchMainQuestWorker::Stop() {
    MainQuestWorkerBase::Stop();
    _taskSubscriptions.Clear();
    _completeSubscription.Reset();
    _widgetSubscriptions.Clear();
    HideGuidance();
}

void UnlockBranchMainQuestWorker::Clear() {
    MainQuestWorkerBase::Clear();
    ReleaseTask();
}

// A second call finds no widgets and a null task, so it changes nothing more.
void UnlockBranchMainQuestWorker::ReleaseTask() {
    // The widgets go back before the task they show is removed.
    _widgetSubscriptions.Clear();
    if (auto* widgets = _questWorkerDataProvider.QuestWidgets)
        for (auto* widget : _widgets) widgets->ReleaseProgressionWidget(*widget);
    _widgets.clear();
    // The manager keys tasks by their owner: a later worker at this address must get a task of its own.
    if (_progressionTask && _questWorkerDataProvider.ProgressionManager)
        _questWorkerDataProvider.ProgressionManager->RemoveTask(this);
    _progressionTask = nullptr;
}

// Acts on the change, not on each event. With 10 required, 4 does nothing, 10 shows the guidance,
// 12 leaves it alone and 7 hides it.
void UnlockBranchMainQuestWorker::OnResourcesChanged(const std::vector<Stations::ResourcesAmounts>& lines) {
    if (!AllCovered(lines)) {
        if (_isResourcesEnough) HideGuidance();
    } else if (!_isResourcesEnough) {
        ShowGuidance();
    }
}

// Once the build time runs, resource amounts no longer matter, so those events are dropped and the
// guidance goes.
void UnlockBranchMainQuestWorker::OnTimeStart() {
    _taskSubscriptions.Clear();
    HideGuidance();
    // Written just once: a start time already saved must not be replaced by the present, or the
    // build would seem to begin anew.
    if (QuestSave().StartValue == 0) QuestSave().StartValue = Util::Extensions::TimeExtensions::Now();
}

void UnlockBranchMainQuestWorker::OnTaskComplete() {
    // Released first so that the level cannot be raised twice for one task. LevelUp comes before
    // CompleteQuest, so whatever follows the completion sees the new level.
    _completeSubscription.Reset();
    if (auto* locations = _questWorkerDataProvider.LocationDataProvider) locations->LevelUp();
    CompleteQuest();
}

// Compares squared distances, which order the same way as real ones: an offset of (3, 0, 4) gives
// 25 and beats (6, 0, 0) with 36. On a tie the earlier entry wins. Without an interactor the
// distance is taken from the world origin, and without dead ends the result is null.
World::RailwayDeadEnd* UnlockBranchMainQuestWorker::NearestDeadEnd() const {
    auto* interactor = _questWorkerDataProvider.TrainInteractor;
    const glm::vec3 train = interactor ? interactor->Position() : glm::vec3(0.0f);
    World::RailwayDeadEnd* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (auto* deadEnd : _deadEnds) {
        if (!deadEnd) continue;
        const glm::vec3 d = deadEnd->WidgetWorldPosition() - train;
        const float distance = glm::dot(d, d);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = deadEnd;
        }
    }
    return best;
}

// Arrows go over all the dead ends, but the route leads to the one nearest at this moment; it is
// not chosen again as the train moves.
void UnlockBranchMainQuestWorker::ShowGuidance() {
    _isResourcesEnough = true;
    for (auto* deadEnd : _deadEnds)
        if (deadEnd) QuestGuidance::ShowArrow(_questWorkerDataProvider, deadEnd->Widget(), ArrowSize::Big, ArrowHeight::Mid);
    if (auto* nearest = NearestDeadEnd()) QuestGuidance::Guide(_questWorkerDataProvider, nearest->transform());
}

void UnlockBranchMainQuestWorker::HideGuidance() {
    // StopGuide ends the navigator's last navigation whoever asked for it, so it must not run when
    // this worker shows none. Stop after OnTimeStart is such a case.
    if (!_isResourcesEnough) return;
    _isResourcesEnough = false;
    for (auto* deadEnd : _deadEnds)
        if (deadEnd) QuestGuidance::HideArrow(_questWorkerDataProvider, deadEnd->Widget());
    QuestGuidance::StopGuide(_questWorkerDataProvider);
}

void UnlockBranchMainQuestWorker::OnTryShowQuestDetail() {
    auto* info = _questWorkerDataProvider.ShowInfoProvider;
    if (auto* nearest = NearestDeadEnd(); info && nearest) info->ShowMapPoint(nearest->Widget(), nearest);
}

// Offers a target just while the task is collecting resources. A place to gather what is missing
// comes first; when the call reports the cost as affordable instead, the nearest dead end follows,
// with a centre stop.
IdleStep UnlockBranchMainQuestWorker::GetIdleStep() {
    if (!_progressionTask || _progressionTask->State() != TaskState::Resources) return IdleStep::None();
    bool affordable = false;
    if (auto* gather = GetResourceGatherTarget(_progressionTask, affordable)) return {gather, false};
    if (affordable)
        if (auto* nearest = NearestDeadEnd()) return {&nearest->transform(), true};
    return IdleStep::None();
}

void UnlockBranchMainQuestWorker::TickIdle(GameMode::Autopilot::AutopilotContext& context) {
    const auto step = GetIdleStep();
    context.SetNavigation(step.Target, step.CenterStop, 0);
    // The train is held only at a dead end it has reached and while the task can run; at a
    // gathering place CenterStop is false and it keeps moving.
    if (_progressionTask && _progressionTask->CanRun() && step.CenterStop && step.Target &&
        context.HasArrived(step.Target->Position()))
        context.RequestHold();
}

// Does what a press on the widget would: it records the dead end first, then spends. The checks
// come before both, so a refused attempt leaves the last dead end unchanged.
bool UnlockBranchMainQuestWorker::TryAutoBuild() {
    auto* nearest = NearestDeadEnd();
    if (!_progressionTask || !_progressionTask->CanRun() || !nearest) return false;
    if (auto* map = _questWorkerDataProvider.MapController) map->GetPathManager().SetLastDeadEnd(nearest);
    return _progressionTask->TrySpendResources();
}

}  // namespace Game::Runtime::Gameplay::Quests
