#pragma once
// The rail graph stored with a location's world.
#include "world/graph/Edge.h"
#include "world/graph/Node.h"

#include <vector>

namespace Game::Runtime::Gameplay::World {

struct MapViewNodeData {
    std::vector<Node> Nodes;
    std::vector<Edge> Edges;
};

}  // namespace Game::Runtime::Gameplay::World
