/*
 * Keeps an on/off state and mirrors it in a graphic and a knob; clicks and SetIsOn share one path
 * that stores, shows, then notifies.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Engine::Ui {

bool Toggle::IsInteractable() const {
    if (!Interactable || !IsActiveAndEnabled()) return false;
    // One enabled, non-interactable CanvasGroup on this object or an ancestor is enough to block
    // it.
    for (const Transform* t = &transform(); t; t = t->Parent())
        for (auto* g : t->gameObject().GetComponents<CanvasGroup>())
            if (g->Enabled() && !g->Interactable) return false;
    return true;
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    Show();
}

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    // Raised last, so listeners already see the new state.
    OnValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::Show() {
    if (Graphic) Graphic->SetEnabled(_isOn);
    if (Knob) Knob->SetAnchoredPosition(_isOn ? OnPosition : OffPosition);
}

}  // namespace Engine::Ui
