/*
 * Turns the engine button's click, down and up events into game presses, with hold-to-repeat,
 * fading and styling on top. Clicks and timed repeats meet in OnPress, so both pulse and both
 * respect the interactable flag. Pointer events set the hold state and Update counts it down. Show
 * and Hide share one fade tween and the canvas group, whose raycast flag is what IsActive reports.
 */
#include "ui/buttons/UIButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shared/util/extensions/UIExtensions.h"
#include "ui/buttons/PressEffect.h"
#include "ui/buttons/UIElementConfig.h"
#include "ui/look/UiLook.h"

namespace Game::Runtime::UI {

using Util::Extensions::UIExtensions;

void UIButton::Awake() { OnCreated(); }

void UIButton::OnCreated() {
    // IsShowView starts true with the component; a bar that hid the button before this hook ran
    // (parents wake before their children) keeps it hidden.
    _button = gameObject().GetComponent<Engine::Ui::Button>();
    // An engine button is added when the object has none, so the subscriptions below have a
    // target. The press effect stays optional and is checked at each use.
    if (!_button) _button = &gameObject().AddComponent<Engine::Ui::Button>();
    _pressEffect = gameObject().GetComponent<PressEffect>();
    if (_pressEffect) _pressEffect->IsIgnorePressButton = true;
    _button->Interactable = true;
    _click = _button->OnClick.Subscribe([this] { OnPress(); });
    _down = _button->OnDown.Subscribe([this] { OnPointerDown(); });
    _up = _button->OnUp.Subscribe([this] { OnPointerUp(); });
    ApplyStyle();
}

void UIButton::SetParts(Engine::Ui::Text* buttonText, const UIElementConfig* config, ButtonStyle style) {
    _buttonText = buttonText;
    _config = config;
    _style = style;
    // The new label and config both feed the look, so it is applied again after all three fields
    // are set.
    ApplyStyle();
}

const UIElementConfig& UIButton::Config() const { return _config ? *_config : UIElementConfig::Shared(); }

void UIButton::OnPress() {
    if (_pressEffect) _pressEffect->OnPress();
    // A non-interactable button still pulses; the flag holds back just the event.
    if (_isInteractable) PressButtonEvent.Invoke();
}

void UIButton::OnPointerDown() {
    _isHolding = true;
    if (IsAllowAutoClick) {
        _autoClickActive = false;
        // Each touch reloads the full delay, so short taps don't add up to a repeat.
        _holdTimer = Config().Button.StartTimout;
    }
}

void UIButton::OnPointerUp() { ResetHold(); }

void UIButton::ResetHold() {
    _isHolding = false;
    _autoClickActive = false;
}

void UIButton::Update() {
    if (!_isHolding || !IsAllowAutoClick) return;
    const float dt = Engine::Time::DeltaTime();
    if (!_autoClickActive) {
        _holdTimer -= dt;
        if (_holdTimer <= 0.0f) {
            // Zero makes the first repeat due on the next update. With the built-in timing a hold
            // repeats after about 1 s and then about every 0.5 s.
            _autoClickTimer = 0.0f;
            _autoClickActive = true;
        }
        return;
    }
    _autoClickTimer -= dt;
    if (_autoClickTimer <= 0.0f && IsAllowAutoClick) {
        OnPress();
        // The timer is set afresh instead of added to, so a long frame yields one press and the
        // time it overshot is dropped.
        _autoClickTimer = Config().Button.AutoClickTimeout;
    }
}

Engine::Ui::CanvasGroup& UIButton::CanvasGroup() {
    // Looked up on first use and cached, so Show, Hide and IsActive work even before the creation
    // hook has run. IsActive can therefore add a component.
    if (!_cv) _cv = gameObject().GetComponent<Engine::Ui::CanvasGroup>();
    if (!_cv) _cv = &gameObject().AddComponent<Engine::Ui::CanvasGroup>();
    return *_cv;
}

bool UIButton::IsActive() { return CanvasGroup().BlocksRaycasts; }

void UIButton::Show() {
    IsShowView = true;
    auto& group = CanvasGroup();
    UIExtensions::KillActive(_fadeTween);
    Engine::Handle<Engine::Ui::CanvasGroup> handle(group);
    // Touches return when the fade ends. The callback holds a handle, not a raw pointer, because
    // the group may be destroyed before then.
    _fadeTween = Engine::Ui::UiTweens::Fade(group, 1.0f, FadeDuration)->OnComplete([handle] {
        if (auto* g = handle.Get()) g->BlocksRaycasts = true;
    });
}

void UIButton::Hide() {
    IsShowView = false;
    auto& group = CanvasGroup();
    // Touches stop at once, before the 0.1 s fade, so a button on its way out can't be pressed.
    group.BlocksRaycasts = false;
    UIExtensions::KillActive(_fadeTween);
    _fadeTween = Engine::Ui::UiTweens::Fade(group, 0.0f, FadeDuration);
}

void UIButton::SetText(const std::string& text) {
    if (_buttonText) _buttonText->SetText(text);
}

void UIButton::SetStyle(ButtonStyle style) {
    _style = style;
    ApplyStyle();
}

void UIButton::ApplyStyle() {
    // Simple leaves the image and label as they are. Switching from a coloured style to Simple
    // therefore keeps the coloured look.
    if (_style == ButtonStyle::Simple) return;
    const UIButtonStyle& record = Config().ForStyle(static_cast<int>(_style));
    if (auto* background = gameObject().GetComponent<Engine::Ui::Image>()) {
        // When the sprite isn't found the current one stays, but the image is still drawn sliced.
        if (const auto* sprite = UiLook::Sprite(record.Bg)) background->SetSprite(sprite);
        background->Type = Engine::Ui::ImageType::Sliced;
    }
    if (_buttonText) UiLook::ApplyText(*_buttonText, record.FontPreset);
}

void UIButton::OnDestroy() {
    if (_fadeTween && _fadeTween->IsActive()) _fadeTween->Kill();
    _click.Reset();
    _down.Reset();
    _up.Reset();
}

}  // namespace Game::Runtime::UI
