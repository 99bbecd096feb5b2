/*
 * Switches the depot's action between a styled button and the "selected" label, and passes presses
 * on as Clicked.
 */
#include "customization/ui/SkinInteractButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace Game::Runtime::UI {

void SkinInteractButton::Awake() {
    if (_button) _press = _button->PressButtonEvent.Subscribe([this] {
        // Presses are dropped while this component is disabled.
        if (Enabled()) Clicked();
    });
}

void SkinInteractButton::SetState(SkinButtonState state) {
    _state = state;
    if (_button) _button->gameObject().SetActive(state != SkinButtonState::Equipped);
    if (_selectedText) _selectedText->gameObject().SetActive(state == SkinButtonState::Equipped);
    if (_states.empty() || !_button) return;
    // A state without an entry takes the first one's style, so the button does not keep the style
    // of the previous state.
    const StateView* view = &_states.front();
    for (const auto& entry : _states)
        if (entry.State == state) {
            view = &entry;
            break;
        }
    _button->SetStyle(view->Style);
}

void SkinInteractButton::SetText(const std::string& text) {
    if (_button) _button->SetText(text);
}

}  // namespace Game::Runtime::UI
