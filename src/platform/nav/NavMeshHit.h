#pragma once
#include <glm/glm.hpp>

namespace Engine {

struct NavMeshHit {
    glm::vec3 Position{0.0f};  // on the mesh
    float Distance = 0.0f;     // from the point asked about
};

}  // namespace Engine
