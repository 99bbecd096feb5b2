#pragma once
#include <glm/glm.hpp>

namespace Engine {

class Collider;

// One solid contact as the receiving side sees it.
struct Collision {
    Collider* Other = nullptr;         // the collider touched
    glm::vec3 Point{0.0f};
    glm::vec3 Normal{0.0f, 1.0f, 0.0f};  // unit, points from the other collider toward the receiver
    glm::vec3 RelativeVelocity{0.0f};    // the receiver's velocity minus the other's
};

}  // namespace Engine
