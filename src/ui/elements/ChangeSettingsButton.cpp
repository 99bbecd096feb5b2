/*
 * Links a button, a getter and setter pair, and a two-sprite image into one switch. A click goes
 * to ChangeState, which writes through the setter and redraws through SetEnabled. SetParts has to
 * come before Init, because it only stores the sprites and Init draws the first state.
 */
#include "ui/elements/ChangeSettingsButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Game::Runtime::UI {

void ChangeSettingsButton::Awake() {
    _button = gameObject().GetComponent<Engine::Ui::Button>();
    if (!_button) _button = &gameObject().AddComponent<Engine::Ui::Button>();
    _click = _button->OnClick.Subscribe([this] { ChangeState(); });
}

void ChangeSettingsButton::SetParts(SettingsEnum setting, Engine::Ui::Image& stateImage,
                                    const Engine::Sprite* activeSprite, const Engine::Sprite* inactiveSprite) {
    _settingsEnum = setting;
    _stateImage = &stateImage;
    _activeSprite = activeSprite;
    _inactiveSprite = inactiveSprite;
}

void ChangeSettingsButton::Init(std::function<bool()> getValue, std::function<void(bool)> setValue) {
    _getValue = std::move(getValue);
    _setValue = std::move(setValue);
    // With no getter the switch starts as off.
    SetEnabled(_getValue ? _getValue() : false);
}

void ChangeSettingsButton::ChangeState() {
    // The flip starts from the live setting, not the drawn one, since the value may have changed
    // elsewhere.
    const bool current = _getValue ? _getValue() : _shownEnabled;
    if (_setValue) _setValue(!current);
    // The getter is read again, so a setter that refuses the change leaves the switch showing the
    // real value.
    SetEnabled(_getValue ? _getValue() : current);
}

void ChangeSettingsButton::SetEnabled(bool enabled) {
    _shownEnabled = enabled;
    if (_stateImage) _stateImage->SetSprite(enabled ? _activeSprite : _inactiveSprite);
}

}  // namespace Game::Runtime::UI
