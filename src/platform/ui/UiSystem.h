#pragma once
// The UI's frame: in the Input phase touches are routed (EventSystem); in the UiLayout phase,
// after everything has moved, world anchors are placed, layouts run, scroll views glide, and each
// canvas is drawn into its UiDrawList. The renderer asks for the lists with DrawLists.
#include "platform/render/UiDrawList.h"

#include <glm/glm.hpp>

#include <functional>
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
    // Whether the UiLayout step waits for a reader (off by default). A run that shows nothing
    // turns it on: the placing steps, layout and touch targets are then brought up to date only
    // before something reads them (a touch, a hit test, a screen rect, a dump, the draw lists),
    // from the state the frame ended with, so what is read is what an eager run would show. A
    // scroll view still gliding keeps the steps running every frame, as its glide builds on each.
    static void SetLayoutOnDemand(bool onDemand);
    static bool LayoutOnDemand();
    // Runs the placing steps and the UiLayout step a frame left waiting; nothing when none did.
    static void BringUpToDate();
    // A placing step (widgets that stand over world points), run in the UiLayout phase before
    // the layout in `order` (as a frame hook of that order), or, on demand, before the layout the
    // next reader brings up to date. The id removes it.
    static int AddPlacement(std::function<void()> place, int order = 0);
    static void RemovePlacement(int id);

    // Topmost UI element under a screen point (pixels, y down) as of the last Update; null: none.
    static GameObject* Raycast(glm::vec2 screenPoint);
    // Every UI element of one canvas under a screen point, topmost first, appended to `hits`;
    // other canvases above it do not hide them.
    static void RaycastAll(const Canvas& canvas, glm::vec2 screenPoint, std::vector<GameObject*>& hits);
};

}  // namespace Engine::Ui
