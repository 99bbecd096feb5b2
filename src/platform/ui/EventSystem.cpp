/*
 * Turns raw touches into pointer calls on components. When a touch begins, one raycast fixes its
 * press and drag handlers, and they stay the same until the finger lifts. The state lives in a map
 * by finger id; later phases look it up, and the end of the touch removes it and hands it to
 * Release.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/GameObject.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiSystem.h"

#include <unordered_map>

namespace Engine::Ui {
namespace {
// Handlers are held by handle because a component may be destroyed while the finger is still down.
struct Finger {
    PointerEventData data;
    Handle<Component> press;
    Handle<Component> drag;
    bool eligibleForClick = false;
};
std::unordered_map<int, Finger>& Fingers() {
    static std::unordered_map<int, Finger> fingers;
    return fingers;
}

// Climbs from the hit object to the root and returns the first active component that wants this
// kind of input.
Component* FindHandler(GameObject* from, bool drag) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->Parent()) {
        for (auto& c : t->gameObject().Components()) {
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (!h || !c->IsActiveAndEnabled()) continue;
            if (drag ? h->WantsDrag() : h->WantsPress()) return c.get();
        }
    }
    return nullptr;
}

PointerHandler* As(const Handle<Component>& h) { return h ? dynamic_cast<PointerHandler*>(h.Get()) : nullptr; }

// Up comes first, then the click, then the end of the drag. A canceled touch still gets the up and
// the end of the drag, so handlers can undo their pressed state.
void Release(Finger& f, bool canceled) {
    if (auto* h = As(f.press)) h->OnPointerUp(f.data);
    if (!canceled && f.eligibleForClick && f.press) {
        Component* under = FindHandler(UiSystem::Raycast(f.data.Position), false);
        // Pressing a button's label and lifting over its icon still clicks, since both lead up to
        // the same button.
        if (under == f.press.Get())
            if (auto* h = As(f.press)) h->OnPointerClick(f.data);
    }
    if (f.data.Dragging)
        if (auto* h = As(f.drag)) h->OnEndDrag(f.data);
}
}  // namespace

void EventSystem::Process(const std::vector<Touch>& touches) {
    auto& fingers = Fingers();
    for (const Touch& touch : touches) {
        if (touch.Phase == TouchPhase::Began) {
            Finger f;
            f.data.FingerId = touch.FingerId;
            f.data.Position = f.data.PressPosition = touch.Position;
            f.data.Hit = UiSystem::Raycast(touch.Position);
            f.press = FindHandler(f.data.Hit, false);
            f.drag = FindHandler(f.data.Hit, true);
            f.eligibleForClick = true;
            auto& slot = fingers[touch.FingerId] = std::move(f);
            if (auto* h = As(slot.press)) h->OnPointerDown(slot.data);
            continue;
        }
        auto it = fingers.find(touch.FingerId);
        // Fingers without a recorded start, such as those dropped by Reset, are ignored.
        if (it == fingers.end()) continue;
        Finger& f = it->second;
        f.data.Delta = touch.Position - f.data.Position;
        f.data.Position = touch.Position;
        if (touch.Phase == TouchPhase::Moved || touch.Phase == TouchPhase::Stationary) {
            const glm::vec2 moved = touch.Position - f.data.PressPosition;
            // Squared lengths avoid a root: a move of (6, 8) gives 100 and reaches a threshold of
            // 10. Without a drag handler the click stays possible however far the finger travels.
            if (!f.data.Dragging && f.drag && glm::dot(moved, moved) >= DragThreshold * DragThreshold) {
                f.data.Dragging = true;
                f.eligibleForClick = false;
                if (auto* h = As(f.drag)) h->OnBeginDrag(f.data);
            }
            if (f.data.Dragging && f.data.Delta != glm::vec2(0.0f))
                if (auto* h = As(f.drag)) h->OnDrag(f.data);
            continue;
        }
        // Taken out of the map before any handler runs, so a handler that calls Reset cannot pull
        // the state from under Release.
        Finger done = std::move(f);
        fingers.erase(it);
        Release(done, touch.Phase == TouchPhase::Canceled);
    }
}

bool EventSystem::IsPointerOverUI(int fingerId) {
    const Touch* t = Input::GetTouch(fingerId);
    return t && UiSystem::Raycast(t->Position) != nullptr;
}

bool EventSystem::IsPointerOverUI(glm::vec2 screenPoint) { return UiSystem::Raycast(screenPoint) != nullptr; }

// Drops the state without sending an up or an end of drag.
void EventSystem::Reset() { Fingers().clear(); }

}  // namespace Engine::Ui
