/*
 * Runs two kinds of tutorial: a main list walked in order by one coroutine, and a second list
 * whose steps run singly on request. The data provider remembers what is done, keyed by a step's
 * ClassName, while its Name goes to analytics and the log. SetSteps has to come before
 * WaitProcessCompletedAsync, because an empty main list counts as finished. Each of the two paths
 * has its own cancellation source, and Dispose cancels both.
 */
#include "flow/tutorial/TutorialService.h"

#include "frame/providers/TutorialDataProvider.h"
#include "platform/async/OperationCanceled.h"
#include "platform/core/Log.h"
#include "shared/analytics/GameAnalyticsService.h"

namespace Game::Runtime::Systems {

using Services::Analytics::GameAnalyticsService;

TutorialService::TutorialService(Data::Providers::TutorialDataProvider& tutorialDataProvider)
    : _tutorialDataProvider(tutorialDataProvider) {}

// Takes ownership and destroys the lists held before. It must not be called while a step runs,
// since the running coroutine still refers to a step in them.
void TutorialService::SetSteps(Steps mainSteps, Steps nonMainSteps) {
    _tutorialSteps = std::move(mainSteps);
    _nonMainTutorial = std::move(nonMainSteps);
}

const ITutorialStep* TutorialService::Find(const Steps& steps, std::string_view stepClass) const {
    for (const auto& step : steps)
        if (step->ClassName() == stepClass) return step.get();
    return nullptr;
}

bool TutorialService::IsTutorCompleted(std::string_view stepClass) const {
    const ITutorialStep* step = Find(_tutorialSteps, stepClass);
    if (!step) step = Find(_nonMainTutorial, stepClass);
    // A step in neither list has nothing left to teach.
    if (!step) return true;
    return _tutorialDataProvider.IsStepCompleted(step->ClassName());
}

// Looks at the last main step alone, so steps skipped before it do not matter.
// IsCompletedMainTutorial asks about MainTutorialLastStepType instead, which may stand earlier in
// the list.
bool TutorialService::IsAllTutorialCompleted() const {
    if (_tutorialSteps.empty()) return true;
    return _tutorialDataProvider.IsStepCompleted(_tutorialSteps.back()->ClassName());
}

int32_t TutorialService::GetStepIndex(std::string_view stepClass) const {
    for (size_t i = 0; i < _tutorialSteps.size(); ++i)
        if (_tutorialSteps[i]->ClassName() == stepClass) return static_cast<int32_t>(i);
    return 0;
}

// Scans from the back and gives the index of the last completed step, not of the next one; the
// loop passes over it by its own check. With steps 0 to 2 done it returns 2, and step 3 is the
// first to run. Gives 0 when nothing is done.
int32_t TutorialService::StartIndex() const {
    const auto& data = _tutorialDataProvider;
    for (size_t i = _tutorialSteps.size(); i-- > 0;)
        if (data.IsStepCompleted(_tutorialSteps[i]->ClassName())) return static_cast<int32_t>(i);
    return 0;
}

Engine::Task<void> TutorialService::WaitProcessCompletedAsync() {
    if (IsAllTutorialCompleted()) co_return;
    _currentStepName.clear();
    // An earlier loop is cancelled before its source is replaced; afterwards nothing here could
    // reach its token.
    if (_cts) _cts->Cancel();
    _cts.emplace();
    const auto token = _cts->Token();
    const int32_t start = StartIndex();
    // A start at or past that step means the upgrade is already done. With the step at index 3, a
    // start of 2 applies the early world and a start of 3 does not.
    if (start < GetStepIndex(MainTutorialLastStepType) && ApplyPreUpgradeWorld) ApplyPreUpgradeWorld();
    try {
        co_await RunMainLoop(token);
    } catch (const Engine::OperationCanceled&) {
        // The scene went away mid-step; the next scene starts that step again.
    }
}

Engine::Task<void> TutorialService::RunMainLoop(Engine::CancellationToken token) {
    auto& analytics = GameAnalyticsService::Instance();
    auto& data = _tutorialDataProvider;
    for (size_t i = static_cast<size_t>(StartIndex()); i < _tutorialSteps.size(); ++i) {
        ITutorialStep& step = *_tutorialSteps[i];
        _currentStepName = std::string(step.Name());
        if (data.IsStepCompleted(step.ClassName())) continue;
        step.OnPrepare();
        const bool first = i == 0;
        const std::string name = _currentStepName;
        // The step calls this itself once its own conditions are met, so a step that returns
        // before that reports no start. The name is captured by value because _currentStepName
        // changes as the loop moves on.
        auto onStart = [name, first] {
            GameAnalyticsService::Instance().OnStartTutorialStep(name);
            if (first) GameAnalyticsService::Instance().TutorialStart();
        };
        bool failed = false;
        std::string failure;
        try {
            co_await step.Execute(token, onStart);
        } catch (const Engine::OperationCanceled&) {
            co_return;
        } catch (const std::exception& e) {
            failed = true;
            failure = e.what();
        } catch (...) {
            failed = true;
            failure = "an unknown error";
        }
        // Some steps return normally when cancelled, so without this check they would be saved as
        // complete. It also comes before the failure branch: an error during cancellation is
        // neither logged nor recovered from.
        if (token.IsCancellationRequested()) co_return;
        if (failed) {
            // The player is not left under the overlay: the step is logged and skipped, and the
            // loop goes on with the next one.
            Engine::Log::Error("[TutorialService] The step {} failed: {}", name, failure);
            if (RecoverFromFailedStep) RecoverFromFailedStep();
            continue;
        }
        step.OnCompleted();
        analytics.OnTutorialStepCompleted(step.Name());
        const bool last = step.ClassName() == MainTutorialLastStepType;
        if (last) analytics.TutorialComplete();
        // Saved before the events below are raised, so a listener that asks IsTutorCompleted is
        // answered from the new state.
        data.CompletedTutorStep(step.ClassName());
        TutorialStepCompletedEvent();
        if (last) OnMainTutorialCompleted();
    }
    if (token.IsCancellationRequested()) co_return;
    if (HideTutorialScreen) HideTutorialScreen();
}

// Does not ask whether the step was already completed; that is up to the caller. With oneUse false
// nothing is saved or sent to analytics. Exceptions from the step, cancellation included, go to
// whoever awaits this.
Engine::Task<void> TutorialService::TryShowNonMainTutorial(std::string_view stepClass, bool oneUse) {
    ITutorialStep* step = nullptr;
    for (const auto& s : _nonMainTutorial)
        if (s->ClassName() == stepClass) step = s.get();
    if (!step) co_return;
    if (_nonMainCts) _nonMainCts->Cancel();
    _nonMainCts.emplace();
    const std::string name(step->Name());
    auto onStart = [name, oneUse] {
        if (!oneUse) return;
        GameAnalyticsService::Instance().OnStartTutorialStep(name);
        GameAnalyticsService::Instance().SendTutorial(true, name);
    };
    co_await step->Execute(_nonMainCts->Token(), onStart);
    if (!oneUse) co_return;
    _tutorialDataProvider.CompletedTutorStep(step->ClassName());
    GameAnalyticsService::Instance().OnTutorialStepCompleted(name);
    GameAnalyticsService::Instance().SendTutorial(false, name);
}

// The flag goes false before the cancels, so a step woken by them already finds the scene marked
// as going.
void TutorialService::Dispose() {
    *_sceneAlive = false;
    if (_cts) _cts->Cancel();
    if (_nonMainCts) _nonMainCts->Cancel();
    _cts.reset();
    _nonMainCts.reset();
}

}  // namespace Game::Runtime::Systems
