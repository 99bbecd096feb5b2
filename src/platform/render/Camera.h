#pragma once
// A perspective camera on a scene object. It looks along its transform's +Z with +Y up; a camera
// with a target texture draws into it instead of the screen. Cameras draw in Depth order.
#include "platform/core/Component.h"
#include "platform/render/Texture.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <optional>

namespace Engine {

struct Ray {
    glm::vec3 Origin;
    glm::vec3 Direction;  // normalised
    glm::vec3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

class Camera : public Component {
public:
    float FieldOfView = 60.0f;  // vertical, degrees
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
    glm::vec4 BackgroundColor{0.45f, 0.68f, 0.9f, 1.0f};
    bool ClearColor = true;  // false: draws over what is there (overlays)
    int Depth = 0;
    uint32_t CullingMask = 0xFFFFFFFFu;  // layers drawn
    std::shared_ptr<Texture> TargetTexture;

    Camera();
    ~Camera() override;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    // The enabled camera tagged "MainCamera" (or the first enabled one), first in hierarchy order
    // over the loaded scenes.
    static Camera* Main();

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    // Screen points are pixels, origin top-left, y down; z of the result is the distance along the view.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const;
    Ray ScreenPointToRay(glm::vec2 screen, glm::vec2 screenSize) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screenWithDistance, glm::vec2 screenSize) const;

private:
    // Widgets anchored in the world project their points every frame: the lens's tangent and the
    // turn back into camera space are kept with the field of view and the rotation they came from.
    float TanHalfFieldOfView() const;
    mutable bool _tanKept = false;
    mutable float _tanFor = 0.0f, _tanHalf = 0.0f;
    mutable bool _inverseKept = false;
    mutable glm::quat _inverseFor{1.0f, 0.0f, 0.0f, 0.0f}, _inverse{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Engine
