#pragma once
// A scroll view: the content moves inside the viewport under a drag, keeps gliding with inertia,
// and springs back (elastic) or stops (clamped) at the ends. Normalised positions are 0 at the
// bottom/left end and 1 at the top/right; a content no larger than the viewport does not scroll.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"

#include <glm/glm.hpp>

namespace Engine::Ui {

class RectTransform;

class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect final : public Component, public PointerHandler {
public:
    RectTransform* Content = nullptr;
    RectTransform* Viewport = nullptr;  // null: this element
    bool Horizontal = false;
    bool Vertical = true;
    MovementType Movement = MovementType::Elastic;
    float Elasticity = 0.1f;         // seconds to spring back
    bool Inertia = true;
    float DecelerationRate = 0.135f;  // velocity kept after one second
    glm::vec2 Velocity{0.0f};        // canvas units per second

    Event<glm::vec2> OnValueChanged;  // normalised position

    // Bars kept in step with the view each frame; moving one scrolls the view. Null: none.
    void SetVerticalScrollbar(Scrollbar* bar);
    void SetHorizontalScrollbar(Scrollbar* bar);

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    // Content size minus viewport size on each axis, never below 0.
    glm::vec2 ScrollableSize() const;
    void StopMovement() { Velocity = glm::vec2(0.0f); }
    bool IsDragging() const { return _dragging; }
    // Neither dragged, gliding nor out of its limits: a tick leaves it where it is.
    bool AtRest() const;

    // One step of inertia and spring-back; the UI system calls it each frame in real time.
    void Tick(float deltaTime);
    // How far an elastic content follows a drag that pulls it `overStretch` past its end.
    static float RubberDelta(float overStretch, float viewSize);

    bool WantsDrag() const override { return true; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    RectTransform& ViewRect() const;
    // Content and viewport edges in viewport units: min.x, min.y, max.x, max.y.
    glm::vec4 ContentBounds() const;
    glm::vec4 ViewBounds() const;
    // How far the content must move to be back inside its limits.
    glm::vec2 Offset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float value);
    float CanvasScale() const;

    bool _dragging = false;
    glm::vec2 _pointerStart{0.0f};
    glm::vec2 _contentStart{0.0f};
    glm::vec2 _previousPosition{0.0f};
    glm::vec2 _springVelocity{0.0f};
    void SyncScrollbars();
    Scrollbar* _bars[2] = {nullptr, nullptr};  // horizontal, vertical
    Subscription _barSubscriptions[2];
};

}  // namespace Engine::Ui
