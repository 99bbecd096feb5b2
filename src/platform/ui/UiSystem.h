#pragma once
// The UI's frame: in the Input phase touches are routed (EventSystem); in the UiLayout phase,
// after everything has moved, world anchors are placed, layouts run, scroll views glide, and each
// canvas is drawn into its UiDrawList. The renderer asks for the lists with DrawLists.
#include "platform/render/UiDrawList.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {
class GameObject;
}

namespace Engine::Ui {

class Canvas;

class UiSystem {
public:
    static void Install();
    static void Uninstall();

    // One UiLayout step; `deltaTime` is real seconds for scroll inertia.
    static void Update(float deltaTime);
    // The canvases' lists, lowest sort order first (drawn first).
    static void DrawLists(std::vector<const UiDrawList*>& out);
    // Whether Update fills the lists (on by default). A run with nothing to draw them on turns it
    // off; layout, raycast targets and touches work the same either way.
    static void SetBuildsMeshes(bool build);
    // Topmost UI element under a screen point (pixels, y down) as of the last Update; null: none.
    static GameObject* Raycast(glm::vec2 screenPoint);
    // Every UI element of one canvas under a screen point, topmost first, appended to `hits`;
    // other canvases above it do not hide them.
    static void RaycastAll(const Canvas& canvas, glm::vec2 screenPoint, std::vector<GameObject*>& hits);
};

}  // namespace Engine::Ui
