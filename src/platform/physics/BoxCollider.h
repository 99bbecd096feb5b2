#pragma once
#include "platform/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    glm::vec3 Size{1.0f};  // full edge lengths in local space

    ColliderShape WorldShape() const override;

protected:
    ShapeNumbers Numbers() const override { return {Center, glm::vec4(Size, 0.0f)}; }
};

}  // namespace Engine
