/*
 * Links a stored edge to its nodes and tests whether a place on a spline lies within it.
 */
#include "world/graph/Edge.h"

namespace Game::Runtime::Gameplay::World {

bool Edge::Contains(const Engine::SplineComputer* spline, double percent) const {
    if (!one || !two) return false;
    return one->HasSpline(spline) && two->HasSpline(spline) && start <= percent && percent <= end;
}

bool Edge::Restore(std::vector<Node>& nodes) {
    const auto count = static_cast<int32_t>(nodes.size());
    if (oneIndex < 0 || oneIndex >= count || twoIndex < 0 || twoIndex >= count) {
        one = two = nullptr;
        return false;
    }
    // Points into the vector's storage, which must not reallocate while the edge is used.
    one = &nodes[static_cast<size_t>(oneIndex)];
    two = &nodes[static_cast<size_t>(twoIndex)];
    return true;
}

}  // namespace Game::Runtime::Gameplay::World
