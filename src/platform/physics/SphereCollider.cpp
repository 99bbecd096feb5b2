/*
 * Gives a sphere's world shape as a capsule whose ends coincide.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ColliderShape SphereCollider::WorldShape() const {
    const glm::vec3 scale = glm::abs(transform().LossyScale());
    const glm::vec3 c = transform().TransformPoint(Center);
    // Radius 0.5 under scale (1, -3, 2) gives 1.5.
    return ColliderShape::Capsule(c, c, std::abs(Radius) * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace Engine
