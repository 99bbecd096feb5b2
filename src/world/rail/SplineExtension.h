#pragma once
// Where a spline follower is headed among its spline's points: the index of the next point
// (its percent times the point count, rounded up, taken round the count, so a follower at the
// very end gives 0), that point's world position and the spline's percent at it.
#include <glm/glm.hpp>

namespace Engine {
class SplineFollower;
}

namespace Game::Runtime::Gameplay::World {

class SplineExtension {
public:
    // -1 for a follower on no spline or on one without points.
    static int GetNextPointIndex(const Engine::SplineFollower& follower);
    // The follower's own position when it has no next point.
    static glm::vec3 GetNextPointPosition(const Engine::SplineFollower& follower);
    // 0 when it has no next point.
    static double GetCurPathPercentage(const Engine::SplineFollower& follower);
};

}  // namespace Game::Runtime::Gameplay::World
