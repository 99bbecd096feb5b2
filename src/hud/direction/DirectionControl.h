#pragma once
// The forward/reverse switch of the gameplay screen: a tap on it turns the train round. The handle
// slides up for driving forward and down for reverse, and the active direction's arrow lights up.
// A ring hint pulses over it while the navigator's route starts behind the train.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"
#include "train/IDirectionControl.h"

#include <glm/glm.hpp>

#include <array>

namespace Engine::Ui {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class UIButton;

class DirectionControl final : public Engine::Component, public Gameplay::Train::IDirectionControl {
public:
    Engine::Ui::Image* _drive = nullptr;
    Engine::Ui::Image* _reverse = nullptr;
    UIButton* _toggle = nullptr;
    // 0: the idle direction's colour, 1: the active one's.
    std::array<glm::vec4, 2> _colors{glm::vec4(1.0f, 1.0f, 1.0f, 0.45f), glm::vec4(1.0f, 0.86f, 0.25f, 1.0f)};
    Engine::Ui::RectTransform* _toggleHandle = nullptr;
    float _toggleHandleOffset = 65.0f;
    Engine::GameObject* _handClick = nullptr;
    Engine::Ui::CanvasGroup* _firstClick = nullptr;
    Engine::Ui::CanvasGroup* _secondClick = nullptr;

    Engine::Event<> OnToggle;

    Engine::Event<>& ToggleEvent() override { return OnToggle; }
    void ToggleDirection(bool reversed) override;
    void ShowClickAnimation() override;
    void HideClickAnimation() override;
    bool IsReversedShown() const { return _reversedShown; }

    // Lays the switch out on the left edge of the screen.
    static DirectionControl& Build(Engine::Ui::RectTransform& parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Subscription _click;
    Engine::TweenPtr _tween;
    Engine::TweenPtr _handClickTween;
    bool _reversedShown = false;
};

}  // namespace Game::Runtime::UI
