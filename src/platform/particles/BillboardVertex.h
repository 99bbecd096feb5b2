#pragma once
#include <glm/glm.hpp>

namespace Engine {

// Particles and trails are drawn as quads of four of these, corners in the order
// (-right -up), (+right -up), (+right +up), (-right +up): triangles 0 1 2 and 0 2 3.
struct BillboardVertex {
    glm::vec3 Position;
    glm::vec2 Uv;
    glm::vec4 Color;
};

}  // namespace Engine
