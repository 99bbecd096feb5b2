#pragma once
// The player's hands on the train: once the train exists, the driving state starts and holds the
// screen-to-train link (hold away from the UI to drive, let go to stop). The other view states
// come with the player state machine.
#include "train/input/TrainControlState.h"

#include <memory>

namespace Engine::Di {
class Container;
}

namespace Game::Runtime::Gameplay::Player {

class PlayerController {
public:
    PlayerController(Engine::Di::Container& scope, Inputs::InputHandler& input) : _scope(scope), _input(input) {}

    // False, with one log line, when the scope has no train yet; the player then cannot drive.
    bool Init();
    FSM::State::TrainControlState* DrivingState() const { return _driving.get(); }

private:
    Engine::Di::Container& _scope;
    Inputs::InputHandler& _input;
    std::unique_ptr<FSM::State::TrainControlState> _driving;
};

}  // namespace Game::Runtime::Gameplay::Player
