/*
 * Builds a world-space capsule from local numbers: the larger scale across the axis widens it, the
 * scale along the axis lengthens it.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ColliderShape CapsuleCollider::WorldShape() const {
    const Transform& t = transform();
    const int axis = std::clamp(Direction, 0, 2);
    const glm::vec3 scale = glm::abs(t.LossyScale());
    float radiusScale = 0.0f;
    for (int i = 0; i < 3; ++i)
        if (i != axis) radiusScale = std::max(radiusScale, scale[i]);
    const float radius = std::abs(Radius) * radiusScale;
    // The caps count in the height, so the radius comes off: height 2 and radius 0.5 at unit scale
    // leave 0.5. A capsule shorter than its diameter becomes a sphere.
    const float half = std::max(std::abs(Height) * scale[axis] * 0.5f - radius, 0.0f);
    glm::vec3 localAxis{0.0f};
    localAxis[axis] = 1.0f;
    const glm::vec3 c = t.TransformPoint(Center);
    const glm::vec3 dir = t.TransformDirection(localAxis);
    return ColliderShape::Capsule(c - dir * half, c + dir * half, radius);
}

}  // namespace Engine
