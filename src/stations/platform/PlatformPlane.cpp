/*
 * Works in the platform's own space, where the rectangle is axis-aligned, so a rotated platform
 * needs no special care.
 */
#include "stations/platform/PlatformPlane.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace Game::Runtime::Gameplay::Stations {

bool PlatformPlane::Contains(const glm::vec3& worldPoint) const {
    const glm::vec3 local = transform().InverseTransformPoint(worldPoint);
    // size.y spans local z: a 4 by 2 plane centred on zero holds x -2..2 and z -1..1, edges
    // included.
    return std::abs(local.x - center.x) <= size.x / 2.0f && std::abs(local.z - center.z) <= size.y / 2.0f;
}

glm::vec3 PlatformPlane::GetRandomPoint() const {
    const float u = Engine::Random::Range(-size.x / 2.0f, size.x / 2.0f);
    const float v = Engine::Random::Range(-size.y / 2.0f, size.y / 2.0f);
    return transform().TransformPoint({center.x + u, center.y, center.z + v});
}

}  // namespace Game::Runtime::Gameplay::Stations
