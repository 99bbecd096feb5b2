/*
 * Waits until tap fever is available and no window is open, then pauses the timers and the
 * autopilot, locks the train and asks for a two-second hold. The local Paused record notes what
 * was really taken, so a release gives back just that. Autopilot and train return on the first
 * press, timers and rule locks at the end. Success hides the screen and leaves a detached task to
 * stop the pulsing; a cancelled run undoes its changes while the scene lives and then throws.
 */
#include "flow/tutorial/steps/TapFeverTutorialStep.h"

#include "flow/tutorial/ITutorialHud.h"
#include "flow/tutorial/ITutorialOverlay.h"
#include "flow/tutorial/TutorialService.h"
#include "platform/async/OperationCanceled.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/input/Input.h"
#include "shared/localization/LocKeys.h"
#include "shared/time/PlayerTimeService.h"
#include "stations/IStationMenu.h"
#include "train/TrainController.h"
#include "train/autopilot/IdleAutopilot.h"
#include "train/autopilot/OpportunisticStationUpgradeRule.h"
#include "train/autopilot/QuestExecutionRule.h"
#include "train/input/MapOverviewState.h"
#include "train/input/PlayerController.h"
#include "train/tapfever/TapFeverController.h"
#include "ui/windows/WindowManager.h"

namespace Game::Runtime::Systems {

namespace {

namespace Rules = Gameplay::GameMode::Autopilot::Rules;

// A finger in any phase but Ended or Canceled counts, so a resting finger holds as well as a
// moving one. With no touches the answer is false.
bool IsScreenHeld() {
    for (const auto& touch : Engine::Input::Touches())
        if (touch.Phase != Engine::TouchPhase::Ended && touch.Phase != Engine::TouchPhase::Canceled) return true;
    return false;
}

// What the hint holds back while it teaches, each given back once.
struct Paused {
    // Timers and Autopilot are raw pointers, so a release may run only while those services exist;
    // the cancelled path tests the scene flag before it.
    Services::PlayerTime::PlayerTimeService* Timers = nullptr;
    Gameplay::GameMode::IdleAutopilot* Autopilot = nullptr;
    // A handle, because the train may be destroyed during the hold: Get() then gives null and the
    // unlock is skipped.
    Engine::Handle<Gameplay::Train::TrainController> Train;
    bool TimersPaused = false;
    bool AutopilotPaused = false;
    bool RulesOff = false;
    bool MovementLocked = false;

    // Runs on the first press and again inside ReleaseAll. The cleared flags make the second call
    // do nothing, so an autopilot paused by someone else in between is not resumed.
    void ReleaseAutopilotAndTrain() {
        if (AutopilotPaused && Autopilot) Autopilot->Resume();
        AutopilotPaused = false;
        if (MovementLocked)
            if (auto* train = Train.Get()) train->SetMovementLocked(false);
        MovementLocked = false;
    }
    // `keepTimers`: someone else paused the timers after this hint did and resumes them itself
    // (the pause does not nest).
    void ReleaseAll(bool keepTimers = false) {
        ReleaseAutopilotAndTrain();
        if (TimersPaused && Timers && !keepTimers) Timers->Resume();
        // Cleared even when keepTimers left the timers paused: the pause then belongs to someone
        // else, and a second ReleaseAll must not end it.
        TimersPaused = false;
        if (RulesOff && Autopilot) {
            Autopilot->SetRuleLocked<Rules::OpportunisticStationUpgradeRule>(true);
            Autopilot->SetRuleLocked<Rules::QuestExecutionRule>(true);
        }
        RulesOff = false;
    }
};

// The handle is empty if the indicator was not found or has been destroyed, and there is nothing
// to stop then.
void StopPulsing(ITutorialHud& hud, Engine::Handle<Engine::Component> indicator) {
    if (auto* view = indicator.Get()) hud.SetPulsating(*view, false);
}

// The HUD's side is asked only while the scene lives; the ring goes with it.
Engine::Task<void> StopPulsingLater(ITutorialHud* hud, std::shared_ptr<const bool> alive,
                                    Engine::Handle<Engine::Component> indicator, Engine::CancellationToken token) {
    // Cancellation only shortens the delay: the catch swallows it, and the pulsing is still
    // stopped if the scene lives.
    try {
        co_await Engine::Async::DelayRealtime(TapFeverTutorialStep::RemovePulsationDelay, token);
    } catch (const Engine::OperationCanceled&) {
    }
    if (*alive) StopPulsing(*hud, indicator);
}

}  // namespace

Engine::Task<void> TapFeverTutorialStep::Execute(Engine::CancellationToken token, std::function<void()> start) {
    const auto alive = SceneAlive();
    auto& container = Container();
    auto* tutorial = container.TryResolve<TutorialService>();
    // Remembers the run number at the start. If it differs after a cancel, a newer hint is using
    // the overlay and must not be cleared away.
    const uint32_t run = tutorial ? tutorial->NonMainRun() : 0;
    auto& tapFever = container.Resolve<Gameplay::GameMode::TapFever::TapFeverController>();
    auto& windows = container.Resolve<UI::WindowManager>();
    auto ready = [&tapFever, &windows] { return tapFever.IsAvailable() && !tapFever.IsPaused() && windows.IsAllWindowsClosed(); };
    co_await Engine::Async::WaitUntil(ready, token);

    start();
    if (auto* menu = container.TryResolve<Gameplay::Stations::IStationMenu>(); menu && menu->IsOpen()) menu->Hide();
    Paused paused;
    paused.Timers = &container.Resolve<Services::PlayerTime::PlayerTimeService>();
    paused.Autopilot = container.TryResolve<Gameplay::GameMode::IdleAutopilot>();
    auto& train = Train();
    paused.Train = Engine::Handle<Gameplay::Train::TrainController>(&train);
    // The autopilot is optional. Without one, AutopilotPaused and RulesOff stay false and the
    // release skips it.
    if (paused.Autopilot) {
        paused.Autopilot->Pause();
        paused.AutopilotPaused = true;
        paused.Autopilot->SetRuleLocked<Rules::OpportunisticStationUpgradeRule>(false);
        paused.Autopilot->SetRuleLocked<Rules::QuestExecutionRule>(false);
        paused.RulesOff = true;
    }
    train.SetMovementLocked(true);
    paused.MovementLocked = true;
    paused.Timers->Pause();
    paused.TimersPaused = true;

    auto& overlay = Overlay();
    auto& elements = HudElements();
    overlay.ShowScreen(false);
    auto& screen = Screen();
    screen.ResetAllAnimation();
    screen.ShowDimBackground();
    // The offset follows the screen: a height of 2000 gives 700.
    screen.SetHoldMsg(LocKeys::HoldTheScreenToSpeedUp(), 0.35f * screen.Height());
    Engine::Handle<Engine::Component> indicator(elements.Find(ITutorialHud::Target::TapFeverIndicator));
    Engine::Transform* indicatorParent = nullptr;
    int indicatorSibling = 0;
    if (auto* view = indicator.Get()) {
        // Parent and index are saved before the indicator is raised, so that a cancelled run can
        // put it back where it stood.
        indicatorParent = view->transform().Parent();
        indicatorSibling = view->transform().GetSiblingIndex();
        screen.ShowUIElementOverGrayBackground(&view->transform());
        elements.SetPulsating(*view, true);
    }

    bool success = false;
    try {
        // The delay is inside the try so that a cancel during this first second also reaches the
        // clean-up below.
        co_await Engine::Async::Delay(1.0f, token);
        _holdTime = 0.0f;
        // firstPress goes false once and stays so, which starts the release and the fade a single
        // time. pointerShown changes with every press and lift, so the pointer is shown or hidden
        // only on a change.
        bool firstPress = true;
        bool pointerShown = false;
        while (_holdTime < HoldTimeToComplete && !token.IsCancellationRequested()) {
            if (IsScreenHeld()) {
                if (pointerShown) {
                    screen.HidePointerOnly();
                    pointerShown = false;
                }
                if (firstPress) {
                    firstPress = false;
                    paused.ReleaseAutopilotAndTrain();
                    screen.FadeGrayBackgroundAfter(FadeDelay);
                }
                // Unscaled time keeps the hold at two real seconds whatever the game's time scale.
                // A hold of 1.5 seconds followed by a lift starts again from 0.
                _holdTime += Engine::Time::UnscaledDeltaTime();
            } else {
                // The two seconds must be one unbroken hold.
                _holdTime = 0.0f;
                if (!pointerShown) {
                    screen.ShowHoldPointer({0.0f, 0.48f * screen.Height(), 0.0f}, true, {});
                    pointerShown = true;
                }
            }
            // One second held gives 1.0 / 2.0 = 0.5. The last frame can pass the end a little:
            // 1.99 + 0.03 = 2.02 gives 1.01.
            screen.SetHoldProgress(_holdTime / HoldTimeToComplete);
            co_await Engine::Async::NextFrame(token);
        }
        // The loop also ends on cancellation, so the time is tested again: a cancel at 1.2 seconds
        // gives false, one that comes after the full hold still counts as success.
        success = _holdTime >= HoldTimeToComplete;
    } catch (const Engine::OperationCanceled&) {
        success = false;
    }

    if (success) {
        screen.ClearHoldMsg();
        // The task gets its own copies of the scene flag and the handle, since this coroutine ends
        // before the two-second delay does.
        StopPulsingLater(&elements, alive, indicator, token).Forget();
        screen.ResetAllAnimation();
        overlay.HideScreen();
        paused.ReleaseAll();
        co_return;
    }
    // Cancelled with its scene: nothing of it is left to give back to.
    if (!*alive) throw Engine::OperationCanceled();
    // Cancelled otherwise (another hint took over): nothing it held back stays held, and the
    // player is not left under the dimmed screen. The map overview that cut it short holds the
    // timers itself until it closes.
    StopPulsing(elements, indicator);
    auto* player = container.TryResolve<Gameplay::Player::PlayerController>();
    const bool overviewOpen = player && player->IsIn<Gameplay::Player::FSM::State::MapOverviewState>();
    paused.ReleaseAll(overviewOpen);
    // Reparents only when the indicator is still away from its old parent; if it is already back,
    // its place in the row is left alone.
    if (auto* view = indicator.Get(); view && indicatorParent && view->transform().Parent() != indicatorParent) {
        screen.Reparent(view->transform(), *indicatorParent, indicatorSibling);
    }
    if (overlay.HasScreen()) {
        overlay.ClearHoldMsg();
        if (tutorial && tutorial->NonMainRun() != run) {
            // The newer hint already shows itself on the overlay: only this hint's parts go.
            overlay.StopPointerAnimation();
            overlay.HideClickZone();
        } else {
            overlay.ResetAllAnimation();
            overlay.HideScreen();
        }
    }
    // Passes the cancellation on, so the caller does not take a hint that was cut short for a
    // finished one.
    token.ThrowIfCancellationRequested();
}

}  // namespace Game::Runtime::Systems
