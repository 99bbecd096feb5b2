/*
 * Turns the local centre and edge lengths into an oriented world-space box, taking absolute values
 * so that a mirrored scale still gives positive half extents.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Transform.h"

namespace Engine {

ColliderShape BoxCollider::WorldShape() const {
    const Transform& t = transform();
    const glm::mat3 axes = glm::mat3_cast(t.Rotation());
    const glm::vec3 half = glm::abs(Size * t.LossyScale()) * 0.5f;
    return ColliderShape::Box(t.TransformPoint(Center), axes, half);
}

}  // namespace Engine
