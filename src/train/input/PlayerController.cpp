#include "train/input/PlayerController.h"

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "train/TrainController.h"

namespace Game::Runtime::Gameplay::Player {

bool PlayerController::Init() {
    auto* train = _scope.TryResolve<Train::TrainController>();
    if (!train) {
        Engine::Log::Warning("[PlayerController] No train in the scene; driving stays off");
        return false;
    }
    if (_driving) _driving->OnExit();
    _driving = std::make_unique<FSM::State::TrainControlState>(*train, _input);
    _driving->OnEnter();
    return true;
}

}  // namespace Game::Runtime::Gameplay::Player
