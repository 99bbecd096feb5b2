#pragma once
// One control point. `tangent` is the handle before the point, `tangent2` the one after it
// (Bezier pieces only); both are positions in the same space as `position`.
#include <glm/glm.hpp>

namespace Engine {

struct SplinePoint {
    glm::vec3 position{0.0f};
    glm::vec3 tangent{0.0f};
    glm::vec3 tangent2{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float size = 1.0f;

    // A point whose handles sit on it (a corner for Bezier, ignored by the other types).
    static SplinePoint At(const glm::vec3& p) {
        SplinePoint point;
        point.position = point.tangent = point.tangent2 = p;
        return point;
    }
    // A smooth Bezier point with symmetric handles along `direction` (world length included).
    static SplinePoint Smooth(const glm::vec3& p, const glm::vec3& direction) {
        SplinePoint point;
        point.position = p;
        point.tangent = p - direction;
        point.tangent2 = p + direction;
        return point;
    }
};

}  // namespace Engine
