/*
 * Every lookup starts from the index of the follower's next point; a negative index means there is
 * none, and the other two methods turn it into their fallback.
 */
#include "world/rail/SplineExtension.h"

#include "platform/core/Transform.h"
#include "platform/spline/SplineComputer.h"
#include "platform/spline/SplineFollower.h"

#include <cmath>

namespace Game::Runtime::Gameplay::World {

int SplineExtension::GetNextPointIndex(const Engine::SplineFollower& follower) {
    const auto* spline = follower.Spline();
    if (!spline || spline->PointCount() == 0) return -1;
    const int count = spline->PointCount();
    // With 4 points, percent 0.3 gives 1.2 and so index 2; 0.5 lands on 2 itself; 1.0 gives 4,
    // which wraps to 0.
    return static_cast<int>(std::ceil(follower.GetPercent() * count)) % count;
}

glm::vec3 SplineExtension::GetNextPointPosition(const Engine::SplineFollower& follower) {
    const int index = GetNextPointIndex(follower);
    if (index < 0) return follower.transform().Position();
    return follower.Spline()->GetPointPosition(index);
}

double SplineExtension::GetCurPathPercentage(const Engine::SplineFollower& follower) {
    const int index = GetNextPointIndex(follower);
    return index < 0 ? 0.0 : follower.Spline()->GetPointPercent(index);
}

}  // namespace Game::Runtime::Gameplay::World
