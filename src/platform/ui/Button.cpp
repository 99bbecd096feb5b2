/*
 * Turns pointer events into the button's own events, checking again at each one whether the button
 * may respond, so a change of state between press and release takes effect at once.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace Engine::Ui {

bool Button::IsInteractable() const {
    if (!Interactable || !IsActiveAndEnabled()) return false;
    // The walk begins at the button's own object, and disabled groups do not block.
    for (const Transform* t = &transform(); t; t = t->Parent())
        for (auto* g : t->gameObject().GetComponents<CanvasGroup>())
            if (g->Enabled() && !g->Interactable) return false;
    return true;
}

void Button::Press() {
    if (IsInteractable()) OnClick.Invoke();
}

void Button::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) OnDown.Invoke();
}

void Button::OnPointerUp(PointerEventData&) {
    if (IsInteractable()) OnUp.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace Engine::Ui
