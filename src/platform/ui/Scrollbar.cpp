/*
 * Maps a value and a handle length, both 0..1, to the handle's anchors, and maps presses and drags
 * back to a value. The handle starts at value * (1 - size) along the track; Show applies this and
 * the pointer methods invert it. A press records the grab offset that later drags subtract.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {

void Scrollbar::SetValueWithoutNotify(float value) {
    // Non-finite input is caught first because std::clamp would let NaN through to the anchors.
    _value = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    Show();
}

void Scrollbar::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so dragging on past an end raises nothing.
    if (_value != before) OnValueChanged.Invoke(_value);
}

void Scrollbar::SetSize(float size) {
    _size = std::isfinite(size) ? std::clamp(size, 0.0f, 1.0f) : 1.0f;
    Show();
}

float Scrollbar::Along(glm::vec2 screenPoint) const {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return 0.0f;
    const glm::vec4 r = rt->Rect();
    const glm::vec2 local = rt->ScreenToLocal(screenPoint);
    const int axis = Axis();
    const float lo = axis == 0 ? r.x : r.y, hi = axis == 0 ? r.z : r.w;
    return std::clamp((local[axis] - lo) / std::max(hi - lo, 1e-6f), 0.0f, 1.0f);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    if (!Interactable || !IsActiveAndEnabled()) return;
    const float t = Along(e.Position);
    const float start = _value * (1.0f - _size);
    if (t >= start && t <= start + _size) {
        _grab = t - start;  // on the handle: a drag moves it from where it was taken
        return;
    }
    // On the track: the handle's middle jumps to the press.
    _grab = _size * 0.5f;
    // With size 0.2, a press at 0.8 gives (0.8 - 0.1) / 0.8 = 0.875, so the handle spans 0.7..0.9.
    // A full-length handle has no free track to divide by.
    SetValue(_size >= 1.0f ? 0.0f : (t - _grab) / (1.0f - _size));
}

void Scrollbar::OnBeginDrag(PointerEventData& e) { OnDrag(e); }

void Scrollbar::OnDrag(PointerEventData& e) {
    if (!Interactable || !IsActiveAndEnabled() || _size >= 1.0f) return;
    SetValue((Along(e.Position) - _grab) / (1.0f - _size));
}

void Scrollbar::Show() {
    if (!HandleRect) return;
    const int axis = Axis();
    const float start = _value * (1.0f - _size);
    // The cross axis keeps 0..1, so the handle's anchors span the bar's full thickness.
    glm::vec2 min(0.0f), max(1.0f);
    min[axis] = start;
    max[axis] = start + _size;
    HandleRect->SetAnchorMin(min);
    HandleRect->SetAnchorMax(max);
}

}  // namespace Engine::Ui
