#pragma once
// The driving view: the camera follows the train, the main HUD shows, and in manual mode a touch
// that begins away from the UI makes the train accelerate until it is lifted. The HUD's overview
// and locations buttons lead to the other two views.
#include "platform/core/Event.h"
#include "train/input/GameState.h"

namespace Game::Runtime::Gameplay::Player::FSM::State {

class TrainControlState final : public GameState {
public:
    explicit TrainControlState(const Context& context) : GameState(context) {}
    // Only the train and the touches (tests of driving on their own).
    TrainControlState(Train::TrainController& train, Inputs::InputHandler& input)
        : GameState(Context{nullptr, nullptr, &train, nullptr, nullptr, &input, nullptr}) {}

    void OnEnter() override;
    void AddInputActions() override;
    void RemoveInputActions() override;
    void OnExit() override;
    bool IsActive() const { return _active; }

private:
    void MoveTrain();
    void ResetMove();

    Engine::SubscriptionBag _inputActions;
    Engine::SubscriptionBag _buttons;
    bool _active = false;
};

}  // namespace Game::Runtime::Gameplay::Player::FSM::State
