/*
 * Tests and clamps points against an axis-aligned box held as centre and half sizes; its faces
 * count as inside, and an inside point is its own closest point.
 */
#include "world/rail/ZoneBounds.h"

#include <glm/common.hpp>

namespace Game::Runtime::Gameplay::World {

bool ZoneBounds::Contains(const glm::vec3& p) const {
    const glm::vec3 d = glm::abs(p - Bounds.Center);
    return d.x <= Bounds.Extents.x && d.y <= Bounds.Extents.y && d.z <= Bounds.Extents.z;
}

glm::vec3 ZoneBounds::ClosestPoint(const glm::vec3& p) const {
    return glm::clamp(p, Bounds.Center - Bounds.Extents, Bounds.Center + Bounds.Extents);
}

}  // namespace Game::Runtime::Gameplay::World
