/*
 * Moves a content rect inside a viewport by writing its anchored position, from drags, scrollbar
 * callbacks and a per-frame tick. Position changes funnel through SetContentPosition, which holds
 * locked axes and raises the change event; Offset measures how far the content lies outside its
 * limits and drives the rubber band, the spring and the clamp. During a drag the pointer handlers
 * place the content while Tick only measures its speed, and after release Tick spends that speed
 * as glide or spring-back. Bars are refreshed silently, so only a change made on a bar scrolls the
 * view.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/ui/Scrollbar.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {
namespace {
// One step of a critically damped spring. The polynomial under `decay` approximates exp(x), so a
// long frame still settles instead of blowing up. `velocity` is read and written back, and the
// caller must hand it in again on the next step.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}
}  // namespace

// Without a Viewport this may add a RectTransform to the object, even when called from a const
// reader.
RectTransform& ScrollRect::ViewRect() const { return Viewport ? *Viewport : gameObject().GetOrAddComponent<RectTransform>(); }

float ScrollRect::CanvasScale() const {
    Canvas* c = ViewRect().RootCanvas();
    return c ? c->ScaleFactor() : 1.0f;
}

glm::vec4 ScrollRect::ViewBounds() const { return ViewRect().Rect(); }

// With no content the view's own bounds come back, so callers find nothing to scroll. Sync must
// run before the local position is read, or a pending anchor change would be missed; Rect is
// relative to the pivot, hence the added position.
glm::vec4 ScrollRect::ContentBounds() const {
    if (!Content) return ViewBounds();
    Content->Sync();
    const glm::vec4 r = Content->Rect();
    // Content sits directly in the viewport, unscaled.
    const glm::vec2 p(Content->transform().LocalPosition());
    return {p.x + r.x, p.y + r.y, p.x + r.z, p.y + r.w};
}

glm::vec2 ScrollRect::ScrollableSize() const {
    const glm::vec4 c = ContentBounds(), v = ViewBounds();
    return glm::max(glm::vec2(c.z - c.x - (v.z - v.x), c.w - c.y - (v.w - v.y)), glm::vec2(0.0f));
}

// `delta` is a trial move added to the present bounds, so a caller can test a position before
// writing it. View 0..100 and content 0..300 with delta 20 puts the lower edge at 20, and the
// result is -20. Locked axes and unrestricted movement give 0.
glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (Movement == MovementType::Unrestricted || !Content) return offset;
    const glm::vec4 c = ContentBounds(), v = ViewBounds();
    const bool enabled[2] = {Horizontal, Vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        const float min = c[axis] + delta[axis], max = c[axis + 2] + delta[axis];
        const float vmin = v[axis], vmax = v[axis + 2];
        // Tested first, because a short content can have both edges inside the view and would
        // otherwise be pulled to whichever edge is checked first.
        if (max - min <= vmax - vmin) {
            // A short content rests at the top (vertical) or the left (horizontal).
            offset[axis] = axis == 1 ? vmax - max : vmin - min;
        } else if (min > vmin) {
            offset[axis] = vmin - min;
        } else if (max < vmax) {
            offset[axis] = vmax - max;
        }
    }
    return offset;
}

// Rises ever more slowly and stays below `viewSize`, keeping the sign of the pull: 100 past the
// end of a 200 view gives k = 1 - 1/1.275, about 0.216, so the content follows by about 43.
float ScrollRect::RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    const float k = 1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f);
    return k * viewSize * (overStretch < 0.0f ? -1.0f : 1.0f);
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    if (!Content) return;
    const glm::vec2 before = Content->AnchoredPosition();
    if (!Horizontal) position.x = before.x;
    if (!Vertical) position.y = before.y;
    // An unchanged position raises no event, so a resting view ticked each frame stays silent.
    if (position == before) return;
    Content->SetAnchoredPosition(position);
    OnValueChanged.Invoke({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

float ScrollRect::NormalizedOn(int axis) const {
    const glm::vec4 c = ContentBounds(), v = ViewBounds();
    const float hidden = (c[axis + 2] - c[axis]) - (v[axis + 2] - v[axis]);
    // Nothing is hidden, so there is no length to divide by: the answer is 1 when the content
    // starts below or left of the view's edge, otherwise 0.
    if (hidden <= 0.0f) return v[axis] > c[axis] + 0.001f ? 1.0f : 0.0f;
    return (v[axis] - c[axis]) / hidden;
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
    if (!Content) return;
    const glm::vec4 c = ContentBounds(), v = ViewBounds();
    const float hidden = (c[axis + 2] - c[axis]) - (v[axis + 2] - v[axis]);
    if (hidden <= 0.0f) return;
    // NormalizedOn solved for the content's lower edge. In the same example a value of 0.75 wants
    // that edge at 0 - 150, so the content moves by -100.
    const float delta = (v[axis] - value * hidden) - c[axis];
    glm::vec2 pos = Content->AnchoredPosition();
    pos[axis] += delta;
    const bool h = Horizontal, vv = Vertical;
    Horizontal = axis == 0 || h;  // setting a position works even on a locked axis
    Vertical = axis == 1 || vv;
    SetContentPosition(pos);
    Horizontal = h;
    Vertical = vv;
    Velocity[axis] = 0.0f;
}

float ScrollRect::VerticalNormalizedPosition() const { return NormalizedOn(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOn(1, value); }
float ScrollRect::HorizontalNormalizedPosition() const { return NormalizedOn(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOn(0, value); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!Content) return;
    _dragging = true;
    // Starting from the press position includes the travel made before the drag was recognised.
    _pointerStart = e.PressPosition;  // the drag counts from where the finger went down
    _contentStart = Content->AnchoredPosition();
    _previousPosition = _contentStart;
    Velocity = glm::vec2(0.0f);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || !Content) return;
    const float scale = CanvasScale();
    // Pointer travel is in pixels and anchored positions in canvas units; y flips below because
    // the screen counts downward. The position is rebuilt from the drag's start each time, so
    // rubber-band reductions do not pile up.
    const glm::vec2 moved = (e.Position - _pointerStart) / scale;
    glm::vec2 position = _contentStart + glm::vec2(moved.x, -moved.y);
    const glm::vec2 current = Content->AnchoredPosition();
    if (!Horizontal) position.x = current.x;
    if (!Vertical) position.y = current.y;
    const glm::vec2 offset = Offset(position - current);
    // This lands on the limit. Offset points back inside, so subtracting its rubber delta moves
    // outward again: a pull 100 past the end of a 200 view shows about 43 past it.
    position += offset;
    if (Movement == MovementType::Elastic) {
        const glm::vec4 v = ViewBounds();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, v.z - v.x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, v.w - v.y);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    _bars[1] = bar;
    _barSubscriptions[1] = bar ? bar->OnValueChanged.Subscribe([this](float v) {
        // Stops both axes, so a glide does not carry on against the bar.
        StopMovement();
        SetVerticalNormalizedPosition(v);
    })
                               : Subscription();
    SyncScrollbars();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    _bars[0] = bar;
    _barSubscriptions[0] = bar ? bar->OnValueChanged.Subscribe([this](float v) {
        StopMovement();
        SetHorizontalNormalizedPosition(v);
    })
                               : Subscription();
    SyncScrollbars();
}

void ScrollRect::SyncScrollbars() {
    if (!Content || (!_bars[0] && !_bars[1])) return;
    const glm::vec2 view = ViewRect().Size();
    const glm::vec2 content = Content->Size();
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = _bars[axis];
        if (!bar) continue;
        // A 100 view over a 300 content gives a handle a third of the track long.
        bar->SetSize(content[axis] > 0.0f ? std::min(1.0f, view[axis] / content[axis]) : 1.0f);
        // The silent setter keeps this refresh from coming back through the subscription as a
        // scroll; the bar also clamps overshoot to its ends.
        bar->SetValueWithoutNotify(NormalizedOn(axis));
    }
}

bool ScrollRect::AtRest() const {
    if (_dragging || !Content) return !_dragging;
    if (Inertia && Velocity != glm::vec2(0.0f)) return false;
    return Movement == MovementType::Unrestricted || Offset(glm::vec2(0.0f)) == glm::vec2(0.0f);
}

void ScrollRect::Tick(float dt) {
    SyncScrollbars();
    if (!Content || dt <= 0.0f) return;
    const glm::vec2 current = Content->AnchoredPosition();
    if (_dragging) {
        const glm::vec2 measured = (current - _previousPosition) / dt;
        // Eases toward the measured speed, about a sixth of the way at 60 frames a second, so one
        // uneven frame does not decide the fling. The cap prevents overshoot on long frames.
        Velocity += (measured - Velocity) * std::min(1.0f, dt * 10.0f);
        _previousPosition = current;
        return;
    }
    const glm::vec2 offset = Offset(glm::vec2(0.0f));
    glm::vec2 position = current;
    for (int axis = 0; axis < 2; ++axis) {
        if (Movement == MovementType::Elastic && offset[axis] != 0.0f) {
            float speed = Velocity[axis];
            // The spring starts with the glide's own velocity, so a fling runs past the end and
            // returns smoothly.
            position[axis] = SmoothDamp(current[axis], current[axis] + offset[axis], speed, Elasticity, dt);
            if (std::fabs(speed) < 1.0f) speed = 0.0f;
            Velocity[axis] = speed;
            // Snaps the last hundredth of a unit so the spring ends instead of creeping.
            if (std::fabs(position[axis] - (current[axis] + offset[axis])) < 0.01f) position[axis] = current[axis] + offset[axis];
        } else if (Inertia) {
            // Raising the rate to `dt` makes the loss independent of frame rate: at 0.135, a speed
            // of 1000 falls to about 367 after half a second.
            if (Velocity[axis] != 0.0f) Velocity[axis] *= std::pow(DecelerationRate, dt);  // at rest it stays so
            if (std::fabs(Velocity[axis]) < 1.0f) Velocity[axis] = 0.0f;
            position[axis] += Velocity[axis] * dt;
        } else {
            Velocity[axis] = 0.0f;
        }
    }
    // Checked on the proposed position, before it is written, so a clamped content is not shown
    // past its end.
    if (Movement == MovementType::Clamped) position += Offset(position - current);
    SetContentPosition(position);
    _previousPosition = Content->AnchoredPosition();
}

}  // namespace Engine::Ui
