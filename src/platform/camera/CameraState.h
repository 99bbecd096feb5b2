#pragma once
// A camera pose and lens, as virtual cameras produce it and the brain blends it.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

struct CameraState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;

    static CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
        CameraState out;
        out.position = a.position + (b.position - a.position) * t;
        out.rotation = glm::slerp(a.rotation, b.rotation, t);
        out.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t;
        return out;
    }
};

}  // namespace Engine
