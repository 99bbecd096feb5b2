#pragma once
// Pointer events as the event system hands them to components. A component takes presses
// (down, up, click) and/or drags by deriving from PointerHandler and saying so.
#include <glm/glm.hpp>

namespace Engine {
class GameObject;
}

namespace Engine::Ui {

struct PointerEventData {
    int FingerId = 0;
    glm::vec2 Position{0.0f};       // screen pixels, y down
    glm::vec2 PressPosition{0.0f};
    glm::vec2 Delta{0.0f};          // since the last event
    GameObject* Hit = nullptr;      // topmost UI element under the pointer (raycast target)
    bool Dragging = false;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool WantsPress() const { return false; }
    virtual bool WantsDrag() const { return false; }
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    // Released over the element that took the press, without a drag in between.
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
};

}  // namespace Engine::Ui
