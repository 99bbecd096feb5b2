#pragma once
#include "platform/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    float Radius = 0.5f;  // scaled by the largest axis of the object's scale

    ColliderShape WorldShape() const override;

protected:
    ShapeNumbers Numbers() const override { return {Center, glm::vec4(Radius, 0.0f, 0.0f, 0.0f)}; }
};

}  // namespace Engine
