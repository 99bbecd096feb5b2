/*
 * Turns a press or drag on the element into a value between Min and Max and shows it through the
 * anchors of the fill and handle. Pointer input becomes a fraction of the rect, then a value that
 * is clamped and optionally rounded, and Show derives the fraction anew from the stored value, so
 * the handle sits where the value is and not under the pointer.
 */
#include "platform/ui/Slider.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {

bool Slider::IsInteractable() const {
    if (!Interactable || !IsActiveAndEnabled()) return false;
    // The walk starts at this object and goes up to the root: one enabled group with Interactable
    // off blocks the slider, however far above it is.
    for (const Transform* t = &transform(); t; t = t->Parent())
        for (auto* g : t->gameObject().GetComponents<CanvasGroup>())
            if (g->Enabled() && !g->Interactable) return false;
    return true;
}

float Slider::Clamp(float value) const {
    // Min may be larger than Max, which reverses the slider; std::clamp needs its bounds in order.
    const float lo = std::min(Min, Max), hi = std::max(Min, Max);
    if (!std::isfinite(value)) value = lo;
    value = std::clamp(value, lo, hi);
    return WholeNumbers ? std::round(value) : value;
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clamp(value);
    Show();
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) OnValueChanged.Invoke(_value);
}

// Works for a reversed range too: Min 10, Max 0 and value 2.5 give -7.5 / -10 = 0.75. Equal bounds
// would divide by zero.
float Slider::NormalizedValue() const { return Max == Min ? 0.0f : std::clamp((_value - Min) / (Max - Min), 0.0f, 1.0f); }

void Slider::SetNormalizedValue(float t) { SetValue(Min + (Max - Min) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::FromScreen(glm::vec2 screenPoint) {
    if (!IsInteractable()) return;
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    const glm::vec4 r = rt->Rect();
    const glm::vec2 local = rt->ScreenToLocal(screenPoint);
    // May fall outside 0..1 when a drag leaves the rect; SetNormalizedValue clamps it. With whole
    // numbers over 0..10, 0.26 becomes 2.6, then 3, and the handle stands at 0.3.
    const float t = Direction == SliderDirection::LeftToRight ? (local.x - r.x) / std::max(r.z - r.x, 1e-6f)
                                                              : (local.y - r.y) / std::max(r.w - r.y, 1e-6f);
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) { FromScreen(e.Position); }
void Slider::OnDrag(PointerEventData& e) { FromScreen(e.Position); }

void Slider::Show() {
    const float t = NormalizedValue();
    const int axis = Direction == SliderDirection::LeftToRight ? 0 : 1;
    if (FillRect) {
        glm::vec2 min = FillRect->AnchorMin(), max = FillRect->AnchorMax();
        min[axis] = 0.0f;
        max[axis] = t;
        FillRect->SetAnchorMin(min);
        FillRect->SetAnchorMax(max);
    }
    if (HandleRect) {
        glm::vec2 min = HandleRect->AnchorMin(), max = HandleRect->AnchorMax();
        min[axis] = max[axis] = t;
        HandleRect->SetAnchorMin(min);
        HandleRect->SetAnchorMax(max);
        // Clears any offset along the slide so the handle's pivot sits on its anchor; the offset
        // across it is kept.
        glm::vec2 p = HandleRect->AnchoredPosition();
        p[axis] = 0.0f;
        HandleRect->SetAnchoredPosition(p);
    }
}

}  // namespace Engine::Ui
