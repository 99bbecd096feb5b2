/*
 * Carries one ray hit by value; the collider is pointed to, not owned.
 */
#pragma once
#include <glm/glm.hpp>

namespace Engine {

class Collider;

struct RaycastHit {
    Collider* HitCollider = nullptr;
    glm::vec3 Point{0.0f};
    glm::vec3 Normal{0.0f};
    float Distance = 0.0f;
};

}  // namespace Engine
