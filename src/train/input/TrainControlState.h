#pragma once
// The driving view's hold-to-drive: while this state is on, a touch that begins away from the UI
// makes the train accelerate and its release lets it coast to a stop (manual mode only). The
// other view states and the HUD side of the state come with the player state machine.
#include "platform/core/Event.h"

namespace Game::Inputs {
class InputHandler;
}

namespace Game::Runtime::Gameplay::Train {
class TrainController;
}

namespace Game::Runtime::Gameplay::Player::FSM::State {

class TrainControlState {
public:
    TrainControlState(Train::TrainController& train, Inputs::InputHandler& input) : _train(train), _input(input) {}

    // `isPathSelecting`: a junction choice is open and keeps the train still until it ends.
    void OnEnter(bool isPathSelecting = false);
    void OnExit();
    bool IsActive() const { return _active; }

private:
    void AddInputActions();
    void RemoveInputActions();
    void MoveTrain();
    void ResetMove();

    Train::TrainController& _train;
    Inputs::InputHandler& _input;
    Engine::SubscriptionBag _inputActions;
    bool _active = false;
};

}  // namespace Game::Runtime::Gameplay::Player::FSM::State
