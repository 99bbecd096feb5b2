/*
 * Answers which splines pass through a node and whether any of them is still switched on.
 */
#include "world/graph/Node.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::World {

void Node::RebuildSplineSet() {
    computer.clear();
    for (auto& handle : _computer) {
        auto* spline = handle.Get();
        // Dead handles and repeats are dropped here.
        if (spline && std::find(computer.begin(), computer.end(), spline) == computer.end()) computer.push_back(spline);
    }
}

bool Node::HasSpline(const Engine::SplineComputer* spline) const {
    return spline && std::find(computer.begin(), computer.end(), spline) != computer.end();
}

bool Node::locked() const {
    for (auto& handle : _computer) {
        auto* spline = handle.Get();
        if (spline && spline->gameObject().ActiveInHierarchy()) return false;
    }
    // A node without a single live spline ends here too and counts as locked.
    return true;
}

}  // namespace Game::Runtime::Gameplay::World
