#pragma once
#include "platform/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
public:
    float Radius = 0.5f;
    float Height = 2.0f;  // end to end, caps included
    int Direction = 1;    // local axis of the capsule: 0 X, 1 Y, 2 Z

    ColliderShape WorldShape() const override;

protected:
    ShapeNumbers Numbers() const override { return {Center, glm::vec4(Radius, Height, static_cast<float>(Direction), 0.0f)}; }
};

}  // namespace Engine
