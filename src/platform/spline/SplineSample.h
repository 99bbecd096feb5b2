#pragma once
// What a spline gives at one place: position and frame (forward along increasing percent, up
// from the point normals, right = up x forward), the interpolated size and the percent itself.
#include "platform/core/Transform.h"

#include <glm/glm.hpp>

namespace Engine {

struct SplineSample {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    float size = 1.0f;
    double percent = 0.0;

    glm::quat Rotation() const { return LookRotation(forward, up); }
};

// Result of moving a distance along a spline: where it ended, how far it got, and what is left
// when an end stopped it (so a follower can carry it onto the next spline).
struct SplineTravel {
    double percent = 0.0;
    double moved = 0.0;
    double leftover = 0.0;
};

}  // namespace Engine
