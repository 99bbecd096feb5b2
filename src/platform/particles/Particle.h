#pragma once
#include <glm/glm.hpp>

namespace Engine {

// One live particle. Position and velocity are in the system's simulation space.
struct Particle {
    glm::vec3 Position{0.0f};
    glm::vec3 Velocity{0.0f};
    float StartSize = 1.0f;
    float Size = 1.0f;
    glm::vec4 StartColor{1.0f};
    glm::vec4 Color{1.0f};
    float Rotation = 0.0f;  // degrees about the view axis
    float AngularVelocity = 0.0f;
    float Lifetime = 1.0f;
    float Age = 0.0f;
};

}  // namespace Engine
