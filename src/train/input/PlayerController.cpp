/*
 * Builds the view states around one shared context and forwards frames to the current one. Init
 * resolves the scene's services, creates the states and enters driving; Tick updates the current
 * state, and Dispose leaves it. Apart from the train, the resolved services may be null, and the
 * states check for that.
 */
#include "train/input/PlayerController.h"

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "train/TrainController.h"
#include "train/ITrainHud.h"
#include "world/camera/VirtualCameraController.h"
#include "world/map/MapController.h"

namespace Game::Runtime::Gameplay::Player {

bool PlayerController::Init() {
    auto* train = _diContainer.TryResolve<Train::TrainController>();
    if (!train) {
        Engine::Log::Warning("[PlayerController] No train in the scene; driving stays off");
        return false;
    }
    // The old state must be left before the list is cleared below, since clearing destroys it.
    if (_currentState) _currentState->OnExit();
    _currentState = nullptr;
    FSM::GameState::Context context;
    context.Switcher = this;
    context.Container = &_diContainer;
    context.TrainController = train;
    context.GameplayScreen = _diContainer.TryResolve<Train::ITrainHud>();
    context.MapController = _diContainer.TryResolve<World::MapController>();
    context.Input = &_input;
    context.CameraController = _diContainer.TryResolve<World::VirtualCameraController>();
    // The order matters: DrivingState reads index 0, OverviewState reads index 1, and the front
    // state is the one entered first.
    _allStates.clear();
    _allStates.push_back(std::make_unique<FSM::State::TrainControlState>(context));
    _allStates.push_back(std::make_unique<FSM::State::MapOverviewState>(context));
    _allStates.push_back(std::make_unique<FSM::State::LocationMapState>(context));
    _currentState = _allStates.front().get();
    _currentState->OnEnter();
    _isInit = true;
    return true;
}

void PlayerController::Tick() {
    if (_isInit && _currentState) _currentState->OnUpdate();
}

void PlayerController::Dispose() {
    if (_currentState) _currentState->OnExit();
    // The states themselves stay in the list, so a second Dispose finds no current state and does
    // not leave one twice.
    _currentState = nullptr;
    _isInit = false;
}

FSM::State::TrainControlState* PlayerController::DrivingState() const {
    return _allStates.empty() ? nullptr : dynamic_cast<FSM::State::TrainControlState*>(_allStates.front().get());
}

FSM::State::MapOverviewState* PlayerController::OverviewState() const {
    return _allStates.size() < 2 ? nullptr : dynamic_cast<FSM::State::MapOverviewState*>(_allStates[1].get());
}

}  // namespace Game::Runtime::Gameplay::Player
