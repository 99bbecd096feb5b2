/*
 * Sets the train down close to the first station and waits for a hold. Input is off from OnPrepare
 * until the message is shown, so an earlier press does not count.
 */
#include "flow/tutorial/steps/MoveTrainCloseToFirstStationStep.h"

#include "flow/tutorial/ITutorialOverlay.h"
#include "train/TrainController.h"

namespace Game::Runtime::Systems {

void MoveTrainCloseToFirstStationStep::OnPrepare() { DisableInput(); }

void MoveTrainCloseToFirstStationStep::OnCompleted() { EnableInput(); }

Engine::Task<void> MoveTrainCloseToFirstStationStep::Execute(Engine::CancellationToken token, std::function<void()> start) {
    start();
    Overlay().ShowScreen(true);
    auto& screen = Screen();
    // Near the end of its first rail, just before the first station.
    Train().SetPathProgress(0.9f);
    screen.SetMsg("Tap to start", 700.0f);
    EnableInput();
    co_await WaitUntilHeld(token);
    // After a cancel the screen is left alone, since the scene may be going.
    if (token.IsCancellationRequested()) co_return;
    screen.ResetAllAnimation();
    screen.ClearMsg();
}

}  // namespace Game::Runtime::Systems
