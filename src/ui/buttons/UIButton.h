#pragma once
// The game's button: it sits on every pressable control beside the engine button and a
// `PressEffect`. A click (a finger lifted over it) pulses it and raises PressButtonEvent unless
// the button is set non-interactable; a held finger can repeat presses; Show and Hide fade it in
// 0.1 s and it takes no touches while hidden or fading in; and it takes one of eight looks.
//
//   auto& buy = UIButtonFactory::Create(parent, "Buy", UIButton::ButtonStyle::Green, {420, 140});
//   buy.SetText("Buy <sprite=0> 250");
//   _buySubscription = buy.PressButtonEvent.Subscribe([this] { TryBuy(); });
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"

#include <string>

namespace Engine::Ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

struct UIElementConfig;
class PressEffect;

class UIButton : public Engine::Component {
public:
    enum class ButtonStyle { Simple = 0, Green = 1, Red = 2, Blue = 3, Gray = 4, Pink = 5, Purple = 6, Yellow = 7 };
    static constexpr float FadeDuration = 0.1f;

    bool IsShowView = true;
    bool IsAllowAutoClick = false;
    Engine::Event<> PressButtonEvent;

    // What the layout sets: the label (may be null), the shared look record (null: the shared
    // asset) and the style. Applies the style at once.
    void SetParts(Engine::Ui::Text* buttonText, const UIElementConfig* config, ButtonStyle style);

    void Show();
    void Hide();
    void SetText(const std::string& text);
    void SetStyle(ButtonStyle style);
    // Only whether presses raise the event; the look, the touches and the pulse stay.
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    bool IsInteractable() const { return _isInteractable; }
    void ResetHold();

    // The button accepts touches (its canvas group blocks raycasts).
    bool IsActive();
    Engine::Ui::CanvasGroup& CanvasGroup();
    ButtonStyle Style() const { return _style; }
    Engine::Ui::Button* EngineButton() const { return _button; }
    Engine::Ui::Text* Label() const { return _buttonText; }
    bool IsHolding() const { return _isHolding; }

protected:
    virtual void OnPointerDown();
    virtual void OnPointerUp();
    // The creation hook; HudButton extends it.
    virtual void OnCreated();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnPress();
    void ApplyStyle();
    const UIElementConfig& Config() const;

    Engine::Ui::Button* _button = nullptr;
    Engine::Ui::Text* _buttonText = nullptr;
    const UIElementConfig* _config = nullptr;
    ButtonStyle _style = ButtonStyle::Simple;
    PressEffect* _pressEffect = nullptr;
    bool _isHolding = false;
    float _holdTimer = 0.0f;
    float _autoClickTimer = 0.0f;
    bool _autoClickActive = false;
    bool _isInteractable = true;
    Engine::Ui::CanvasGroup* _cv = nullptr;
    Engine::TweenPtr _fadeTween;
    Engine::Subscription _click, _down, _up;
};

}  // namespace Game::Runtime::UI
