#pragma once
// The short press pulse of a button: the object swells to 1.07 and back in 0.2 s of game time.
// On its own it pulses on every click of the engine button beside it; a game button
// (`UIButton`) calls OnPress itself and sets `IsIgnorePressButton` so it pulses once.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"

namespace Engine::Ui {
class Button;
}

namespace Game::Runtime::UI {

class PressEffect final : public Engine::Component {
public:
    static constexpr float PulseScale = 1.07f;
    static constexpr float PulseHalf = 0.1f;

    bool IsIgnorePressButton = false;

    void OnPress();
    bool IsPulsing() const { return tween && tween->IsActive(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PressHandler();

    Engine::Ui::Button* _button = nullptr;
    Engine::Subscription _click;
    Engine::TweenPtr tween;
};

}  // namespace Game::Runtime::UI
