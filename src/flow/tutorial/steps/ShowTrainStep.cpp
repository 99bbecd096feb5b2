/*
 * Puts the arrow over the first station of branch A while preparing, then switches to the follow
 * camera and gives it two seconds. Input is disabled in OnPrepare and enabled again in
 * OnCompleted.
 */
#include "flow/tutorial/steps/ShowTrainStep.h"

#include "flow/tutorial/ITutorialOverlay.h"
#include "flow/tutorial/TutorialArrow3D.h"
#include "stations/StationController.h"
#include "world/camera/VirtualCameraController.h"

namespace Game::Runtime::Systems {

void ShowTrainStep::OnPrepare() {
    DisableInput();
    auto* station = FirstStationOf(Data::BranchType::A);
    auto* arrow = Arrow3D();
    // Without a station or an arrow the step still runs, just with nothing to point at.
    if (station && arrow) arrow->Show(station->transform().Position() + glm::vec3(0.0f, 15.0f, 0.0f), true);
}

void ShowTrainStep::OnCompleted() { EnableInput(); }

Engine::Task<void> ShowTrainStep::Execute(Engine::CancellationToken token, std::function<void()> start) {
    start();
    Overlay().ShowScreen(true);
    Camera().ActiveFollowCamera();
    co_await Engine::Async::Delay(2.0f, token);
}

}  // namespace Game::Runtime::Systems
