/*
 * Shows the player how to move the train by holding, and ends at the first hold. OnPrepare turns
 * input off, and Execute turns it on only once message and pointer are up.
 */
#include "flow/tutorial/steps/ShowControlTrainStep.h"

#include "flow/tutorial/ITutorialOverlay.h"
#include "shared/localization/LocKeys.h"

namespace Game::Runtime::Systems {

void ShowControlTrainStep::OnPrepare() { DisableInput(); }

void ShowControlTrainStep::OnCompleted() { EnableInput(); }

Engine::Task<void> ShowControlTrainStep::Execute(Engine::CancellationToken token, std::function<void()> start) {
    start();
    Overlay().ShowScreen(true);
    auto& screen = Screen();
    screen.ClearMsg();
    screen.ResetAllAnimation();
    screen.SetMsg(LocKeys::HoldToMoveTheTrain(), 700.0f);
    screen.ShowHoldPointer({0.0f, 400.0f, 0.0f}, true, {});
    EnableInput();
    co_await WaitUntilHeld(token);
    // A cancelled step leaves the screen untouched.
    if (token.IsCancellationRequested()) co_return;
    screen.ResetAllAnimation();
    screen.ClearMsg();
}

}  // namespace Game::Runtime::Systems
