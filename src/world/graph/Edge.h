#pragma once
// A stored edge of the rail graph: the stretch [start, end] of the one spline its two nodes share.
// Junction edges are the ways on a junction's fork side; no walk takes two of them in a row.
#include "world/graph/Node.h"

#include <vector>

namespace Game::Runtime::Gameplay::World {

struct Edge {
    Node* one = nullptr;
    Node* two = nullptr;
    bool junction = false;
    double start = 0.0;
    double end = 0.0;
    int32_t oneIndex = 0;
    int32_t twoIndex = 0;

    Edge() = default;
    Edge(double start, double end, int32_t oneIndex, int32_t twoIndex)
        : start(start), end(end), oneIndex(oneIndex), twoIndex(twoIndex) {}

    bool Contains(const Engine::SplineComputer* spline, double percent) const;
    // False (ends left unset) when an index is outside the node array.
    bool Restore(std::vector<Node>& nodes);
};

}  // namespace Game::Runtime::Gameplay::World
