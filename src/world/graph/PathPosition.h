#pragma once
// The train's place on the rail graph.
#include "world/graph/Edge.h"

#include <glm/glm.hpp>

namespace Game::Runtime::Gameplay::World {

struct PathPosition {
    const Edge* edge = nullptr;
    // The train faces the edge's first node.
    bool reverse = false;
    double percent = 0.0;
    glm::vec3 back{0.0f};
};

}  // namespace Game::Runtime::Gameplay::World
