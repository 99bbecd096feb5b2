#pragma once
// The base of the tutorial's steps: each holds the gameplay scope and takes what it needs from it
// when it runs, and shares the waits every step uses (the screen held, a new touch that the
// overlay lets through, the train at a point).
#include "flow/tutorial/ITutorialStep.h"
#include "frame/types/BranchType.h"
#include "platform/async/Async.h"

#include <glm/glm.hpp>

#include <functional>

#include <memory>
#include <string_view>

namespace Engine::Di {
class Container;
}
namespace Engine {
class Transform;
}
namespace Game::Inputs {
class InputHandler;
}
namespace Game::Runtime::Gameplay::Train {
class TrainController;
class TrainWorldInteractor;
}  // namespace Game::Runtime::Gameplay::Train
namespace Game::Runtime::Gameplay::World {
class MapController;
class VirtualCameraController;
}  // namespace Game::Runtime::Gameplay::World
namespace Game::Runtime::Gameplay::Stations {
class StationController;
}

namespace Game::Runtime::Systems {

class ITutorialHud;
class ITutorialOverlay;
class TutorialArrow3D;

class TutorialStep : public ITutorialStep {
public:
    TutorialStep(Engine::Di::Container& diContainer, std::string_view name, std::string_view className)
        : _diContainer(diContainer), _name(name), _className(className) {}

    std::string_view Name() const override { return _name; }
    std::string_view ClassName() const override { return _className; }
    void OnPrepare() override {}
    void OnCompleted() override {}

protected:
    Engine::Di::Container& Container() const { return _diContainer; }
    // The overlay with its screen switches, whether or not the HUD has the overlay's screen.
    ITutorialOverlay& Overlay() const;
    // The overlay to draw on; throws when the HUD has no tutorial screen.
    ITutorialOverlay& Screen() const;
    // What the steps point at on the gameplay screen.
    ITutorialHud& HudElements() const;
    Inputs::InputHandler& Input() const;
    Gameplay::Train::TrainController& Train() const;
    Gameplay::Train::TrainWorldInteractor& Interactor() const;
    Gameplay::World::MapController& Map() const;
    Gameplay::World::VirtualCameraController& Camera() const;
    Gameplay::Stations::StationController& Station(int32_t stationId) const;
    // The station, or null with one warning when this location has none (the tutorial's stations
    // are the first location's).
    Gameplay::Stations::StationController* FindStation(int32_t stationId) const;
    // The first station of a branch, or null with one warning when the branch has none.
    Gameplay::Stations::StationController* FirstStationOf(Data::BranchType branch) const;
    // The big bouncing arrow of the world; null when the scene has none.
    TutorialArrow3D* Arrow3D() const;

    // True while the scene lives; a step cancelled with its scene gives nothing back to it.
    std::shared_ptr<const bool> SceneAlive() const;
    void EnableInput() const;
    void DisableInput() const;
    float DistanceToTrain(const Engine::Transform& target) const;
    // At the station: nearer than 1, or standing still nearer than 7.
    bool IsTrainAtStation(const Gameplay::Stations::StationController& station) const;
    // At the depot: nearer than 2, or standing still nearer than 4.
    bool IsTrainAtDepot(const Engine::Transform& depot) const;

    // Until the screen is held while the input is on.
    Engine::Task<void> WaitUntilHeld(Engine::CancellationToken token) const;
    // Until a finger comes down that the overlay lets through, while the input is on.
    Engine::Task<void> WaitForTouchDown(Engine::CancellationToken token) const;
    // The player's timers stop while the tutorial screen holds the player: the screen opens over
    // the others with its animations reset.
    ITutorialOverlay& OpenScreenWithTimersPaused() const;
    // Until `done`, with the screen open; then it closes and the timers run again. They also run
    // again when the step is cancelled while its scene lives.
    Engine::Task<void> WaitThenCloseScreen(std::function<bool()> done, Engine::CancellationToken token) const;
    // The camera's shot of a world point with the tutorial's preset.
    Engine::Task<void> ShowLocationPoint(glm::vec3 point, float zoomProgress, float blendTime, float waitTime,
                                         Engine::CancellationToken token) const;

private:
    Engine::Di::Container& _diContainer;
    std::string_view _name;
    std::string_view _className;
};

}  // namespace Game::Runtime::Systems
