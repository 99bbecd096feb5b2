#pragma once
// Routes touches to the UI: a touch hits the topmost raycast target (canvases by sort order, then
// reverse drawing order) and goes to the nearest component above it that takes presses or drags.
// A move past DragThreshold pixels starts a drag and rules out the click.
#include "platform/input/Input.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {
class GameObject;
}

namespace Engine::Ui {

class EventSystem {
public:
    static inline float DragThreshold = 10.0f;

    static void Process(const std::vector<Touch>& touches);
    // For the game's own input: is this finger (this frame's touch) or point over the UI?
    static bool IsPointerOverUI(int fingerId);
    static bool IsPointerOverUI(glm::vec2 screenPoint);
    // Forgets fingers in flight (scene changes, tests).
    static void Reset();
};

}  // namespace Engine::Ui
