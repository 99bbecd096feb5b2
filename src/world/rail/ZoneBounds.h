#pragma once
// The part of the map a rail line covers.
#include "platform/render/Mesh.h"

#include <glm/glm.hpp>

namespace Game::Runtime::Gameplay::World {

struct ZoneBounds {
    Engine::Bounds Bounds;
    glm::vec4 BoundsColor{0.0f, 1.0f, 0.0f, 1.0f};

    bool Contains(const glm::vec3& p) const;
    glm::vec3 ClosestPoint(const glm::vec3& p) const;
};

}  // namespace Game::Runtime::Gameplay::World
