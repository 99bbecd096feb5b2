/*
 * Moves the camera to the first station of branch A, puts the 3D arrow above it and keeps a
 * message up for 2.5 seconds. Input is disabled in OnPrepare and given back in OnCompleted, not in
 * Execute, so an early return there leaves it to OnCompleted.
 */
#include "flow/tutorial/steps/ShowStationPositionStep.h"

#include "flow/tutorial/ITutorialOverlay.h"
#include "flow/tutorial/TutorialArrow3D.h"
#include "stations/StationController.h"

namespace Game::Runtime::Systems {

void ShowStationPositionStep::OnPrepare() { DisableInput(); }

void ShowStationPositionStep::OnCompleted() { EnableInput(); }

Engine::Task<void> ShowStationPositionStep::Execute(Engine::CancellationToken token, std::function<void()> start) {
    start();
    Overlay().ShowScreen(true);
    auto* station = FirstStationOf(Data::BranchType::A);
    // start() has already run, so without a station the step still counts as begun, but shows no
    // camera move or message.
    if (!station) co_return;
    co_await ShowLocationPoint(station->transform().Position(), 0.5f, 1.0f, -1.0f, token);
    if (token.IsCancellationRequested()) co_return;
    // The arrow stays after the step: the next one still points at the station with it.
    if (auto* arrow = Arrow3D()) arrow->Show(station->transform().Position() + glm::vec3(0.0f, 15.0f, 0.0f), true);
    auto& screen = Screen();
    screen.SetMsg("Pick up the passengers", 700.0f);
    co_await Engine::Async::Delay(2.5f, token);
    if (token.IsCancellationRequested()) co_return;
    screen.ResetAllAnimation();
    screen.ClearMsg();
}

}  // namespace Game::Runtime::Systems
