/*
 * Shared helpers for tutorial steps: they look up services in the container, find stations,
 * measure the train's distance, switch input and wait for the player. Lookups that return a
 * reference are for what a step cannot do without; those that return a pointer may give null, and
 * the step must check it. The waits poll a condition and carry the caller's token.
 * OpenScreenWithTimersPaused and WaitThenCloseScreen belong together: the first pauses the timers,
 * the second resumes them.
 */
#include "flow/tutorial/steps/TutorialStep.h"

#include "flow/tutorial/ITutorialHud.h"
#include "flow/tutorial/ITutorialOverlay.h"
#include "flow/tutorial/TutorialArrow3D.h"
#include "flow/tutorial/TutorialService.h"

#include "platform/core/Log.h"
#include "platform/data/Record.h"
#include "platform/di/Container.h"
#include "platform/input/Input.h"
#include "shared/input/InputHandler.h"
#include "shared/time/PlayerTimeService.h"
#include "stations/StationController.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "world/camera/VirtualCameraController.h"
#include "world/map/MapController.h"
#include "world/rail/PathManager.h"

#include <stdexcept>

namespace Game::Runtime::Systems {

ITutorialOverlay& TutorialStep::Overlay() const { return _diContainer.Resolve<ITutorialOverlay>(); }

// Returns the same object as Overlay(), but throws if there is no tutorial screen, so a step that
// draws through it need not test HasScreen() itself.
ITutorialOverlay& TutorialStep::Screen() const {
    auto& overlay = Overlay();
    if (!overlay.HasScreen()) throw std::runtime_error("the HUD has no tutorial screen");
    return overlay;
}

ITutorialHud& TutorialStep::HudElements() const { return _diContainer.Resolve<ITutorialHud>(); }
Inputs::InputHandler& TutorialStep::Input() const { return _diContainer.Resolve<Inputs::InputHandler>(); }
Gameplay::Train::TrainController& TutorialStep::Train() const {
    return _diContainer.Resolve<Gameplay::Train::TrainController>();
}
Gameplay::Train::TrainWorldInteractor& TutorialStep::Interactor() const {
    return _diContainer.Resolve<Gameplay::Train::TrainWorldInteractor>();
}
Gameplay::World::MapController& TutorialStep::Map() const { return _diContainer.Resolve<Gameplay::World::MapController>(); }
Gameplay::World::VirtualCameraController& TutorialStep::Camera() const {
    return _diContainer.Resolve<Gameplay::World::VirtualCameraController>();
}

// Throws when the map does not know the id or hands back null. FindStation is the form for steps
// that can end quietly instead.
Gameplay::Stations::StationController& TutorialStep::Station(int32_t stationId) const {
    Gameplay::Stations::StationController* station = nullptr;
    if (!Map().TryGetStationByID(static_cast<Data::StationID>(stationId), station) || !station)
        throw std::runtime_error("the location has no station " + std::to_string(stationId));
    return *station;
}

// The flag is shared, so a coroutine can keep it and read it after the scene has gone. Take it
// before the first wait, while the container can still be asked.
std::shared_ptr<const bool> TutorialStep::SceneAlive() const {
    return _diContainer.Resolve<TutorialService>().SceneAlive();
}

// A missing map controller is treated like a missing station: a warning in the log and null, which
// the caller takes as a reason to end the step.
Gameplay::Stations::StationController* TutorialStep::FindStation(int32_t stationId) const {
    Gameplay::Stations::StationController* station = nullptr;
    auto* map = _diContainer.TryResolve<Gameplay::World::MapController>();
    if (map && map->TryGetStationByID(static_cast<Data::StationID>(stationId), station) && station) return station;
    Engine::Log::Warning("[TutorialService] {}: this location has no station {}; the step has nothing to show here",
                         _name, Engine::EnumName(static_cast<Data::StationID>(stationId)));
    return nullptr;
}

Gameplay::Stations::StationController* TutorialStep::FirstStationOf(Data::BranchType branch) const {
    auto* map = _diContainer.TryResolve<Gameplay::World::MapController>();
    // Without a map the list is empty, so the one test below covers no map, no stations and a null
    // first entry.
    const auto stations = map ? map->GetPathManager().GetStationsByBranch(branch) : std::vector<Gameplay::Stations::StationController*>{};
    if (!stations.empty() && stations.front()) return stations.front();
    Engine::Log::Warning("[TutorialService] {}: this location has no station on branch {}; the step has nothing to show here",
                         _name, Engine::EnumName(branch));
    return nullptr;
}

TutorialArrow3D* TutorialStep::Arrow3D() const { return _diContainer.TryResolve<TutorialArrow3D>(); }

void TutorialStep::EnableInput() const { Input().Enable(); }
void TutorialStep::DisableInput() const { Input().Disable(); }

// Measured in all three axes, so height counts: 3 along and 4 up is a distance of 5.
float TutorialStep::DistanceToTrain(const Engine::Transform& target) const {
    return glm::distance(Train().transform().Position(), target.Position());
}

bool TutorialStep::IsTrainAtStation(const Gameplay::Stations::StationController& station) const {
    const float distance = DistanceToTrain(station.transform());
    // A moving train must be closer than 1, a standing one closer than 7. At a distance of 5, a
    // train that has halted has arrived, and one driving past has not.
    return distance < 1.0f || (!Train().IsMoving() && distance < 7.0f);
}

bool TutorialStep::IsTrainAtDepot(const Engine::Transform& depot) const {
    const float distance = DistanceToTrain(depot);
    // The same idea with other limits: at 3 away only a standing train counts, and at 4 neither
    // does.
    return distance < 2.0f || (!Train().IsMoving() && distance < 4.0f);
}

// Leaves the timers paused on return, so the caller must go on to WaitThenCloseScreen or resume
// them itself.
ITutorialOverlay& TutorialStep::OpenScreenWithTimersPaused() const {
    _diContainer.Resolve<Services::PlayerTime::PlayerTimeService>().Pause();
    Overlay().ShowScreen(false);
    auto& screen = Screen();
    screen.ResetAllAnimation();
    return screen;
}

// Expects an open screen and paused timers. The condition is taken by value, so it lives in the
// coroutine for as long as the wait does.
Engine::Task<void> TutorialStep::WaitThenCloseScreen(std::function<bool()> done, Engine::CancellationToken token) const {
    const auto alive = SceneAlive();
    auto& timers = _diContainer.Resolve<Services::PlayerTime::PlayerTimeService>();
    try {
        co_await Engine::Async::WaitUntil(done, token);
    } catch (...) {
        // The timers reference is good only while the scene lives, so the flag is tested first.
        // The exception then goes on to the caller, and the screen is left as it is.
        if (*alive) timers.Resume();
        throw;
    }
    auto& screen = Screen();
    screen.ResetAllAnimation();
    screen.ClearMsg();
    Overlay().ShowGameplayScreen();
    // The timers resume last, once the tutorial screen has given way to the gameplay screen.
    timers.Resume();
}

// Unlike WaitForTouchDown, this accepts a finger that was already down when the wait began.
Engine::Task<void> TutorialStep::WaitUntilHeld(Engine::CancellationToken token) const {
    auto& input = Input();
    auto held = [&input] { return input.Enabled() && input.IsPressed; };
    co_await Engine::Async::WaitUntil(held, token);
}

Engine::Task<void> TutorialStep::WaitForTouchDown(Engine::CancellationToken token) const {
    auto& input = Input();
    auto& screen = Screen();
    auto touchedDown = [&input, &screen] {
        // Read again on each check, so input enabled during the wait is noticed; until then
        // touches are ignored.
        if (!input.Enabled()) return false;
        // All touches are looked at, so a finger on a blocked spot does not hide another that
        // lands on a free one.
        for (const auto& touch : Engine::Input::Touches())
            if (touch.Phase == Engine::TouchPhase::Began && !screen.IsTouchBlocked(touch.Position)) return true;
        return false;
    };
    // A finger already down when the wait starts does not count: the next one does.
    co_await Engine::Async::NextFrame(token);
    co_await Engine::Async::WaitUntil(touchedDown, token);
}

Engine::Task<void> TutorialStep::ShowLocationPoint(glm::vec3 point, float zoomProgress, float blendTime, float waitTime,
                                                   Engine::CancellationToken token) const {
    // Adds only the Tutorial camera type to the caller's values, and finishes when the camera's
    // own task does.
    co_await Camera().ShowLocationPointAsync(point, zoomProgress, blendTime, waitTime,
                                             Gameplay::World::VirtualCameraController::LocationPointCameraType::Tutorial,
                                             token);
}

}  // namespace Game::Runtime::Systems
