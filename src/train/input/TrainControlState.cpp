#include "train/input/TrainControlState.h"

#include "shared/input/InputHandler.h"
#include "train/TrainController.h"

namespace Game::Runtime::Gameplay::Player::FSM::State {

void TrainControlState::OnEnter(bool isPathSelecting) {
    _active = true;
    AddInputActions();
    if (!isPathSelecting) _train.SetActiveMoving(true);
}

void TrainControlState::OnExit() {
    _train.SetActiveMoving(false);
    RemoveInputActions();
    _active = false;
}

void TrainControlState::AddInputActions() {
    _inputActions.Clear();
    _inputActions += _input.OnClick.Subscribe([this](glm::vec3) { MoveTrain(); });
    _inputActions += _input.OnPointerUp.Subscribe([this](glm::vec3) { ResetMove(); });
}

void TrainControlState::RemoveInputActions() { _inputActions.Clear(); }

void TrainControlState::MoveTrain() {
    if (!_train.IsIdleMode()) _train.Move();
}

void TrainControlState::ResetMove() {
    if (!_train.IsIdleMode()) _train.ResetMove();
}

}  // namespace Game::Runtime::Gameplay::Player::FSM::State
