#pragma once
// Keeps a UI element over a point of the 3D world: each frame, after everything has moved, the
// UI system projects the target (or a fixed point) to the screen and puts the element's pivot
// there. `Projection` maps a world point to screen pixels (y down) with the depth in z, negative
// behind the camera; a point behind the camera hides the element when `HideBehindCamera`.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace Engine::Ui {

class WorldAnchor final : public Component {
public:
    std::function<glm::vec3(glm::vec3)> Projection;
    Handle<GameObject> Target;  // followed when set; else WorldPoint
    glm::vec3 WorldPoint{0.0f};
    glm::vec3 WorldOffset{0.0f};
    glm::vec2 ScreenOffset{0.0f};  // pixels, y down
    bool HideBehindCamera = true;

    bool IsShown() const { return _shown; }
    void Place();

    static std::vector<WorldAnchor*> Active();
    static void Active(std::vector<WorldAnchor*>& out);  // the same, into a kept list

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool _shown = true;
};

}  // namespace Engine::Ui
