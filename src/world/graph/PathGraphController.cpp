/*
 * Answers route and station questions over the stored rail graph. The constructor turns edges into
 * neighbour lists by node index, which the route search and the station walks follow, refusing
 * locked nodes. Route calls pass a goal test to one A* search; those given a train's position
 * first let StartOf adjust the start for a train at a switch. FindStationsOnJunction draws on both
 * halves: it walks on from each way for stations and looks in the last route for the quest
 * direction. Buffers, station cache and route are shared between calls, so calls must not overlap.
 */
#include "world/graph/PathGraphController.h"

#include "platform/core/Log.h"
#include "stations/StationController.h"
#include "world/rail/JunctionSwitchPath.h"

#include <algorithm>
#include <limits>

namespace Game::Runtime::Gameplay::World {

namespace {

float SquaredDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

// Keeps a reference to the node vector and pointers into it, so the vector must outlive the
// controller and must not reallocate. Indices are written first because the lists below are
// addressed by them.
PathGraphController::PathGraphController(std::vector<Node>& nodes, std::vector<Edge>& edges) : _nodes(nodes) {
    const size_t count = _nodes.size();
    for (size_t i = 0; i < count; ++i) _nodes[i].index = static_cast<int32_t>(i);
    _neighbors.resize(count);
    _stationCache.resize(count);
    cameFrom.assign(count, -1);
    gScore.assign(count, 0.0f);
    fScores.assign(count, 0.0f);
    // The search number is raised to 1 before the first search, so a stamp of 0 means not reached
    // yet.
    _gStamp.assign(count, 0);
    _fStamp.assign(count, 0);
    _closedStamp.assign(count, 0);
    _cameStamp.assign(count, 0);
    for (auto& edge : edges) {
        if (!edge.Restore(_nodes)) {
            Engine::Log::Warning("[PathGraphController] Edge {} - {} names a node that does not exist; left out",
                                 edge.oneIndex, edge.twoIndex);
            continue;
        }
        _neighbors[static_cast<size_t>(edge.one->index)].push_back({edge.two, edge.junction});
        _neighbors[static_cast<size_t>(edge.two->index)].push_back({edge.one, edge.junction});
    }
}

const std::vector<PathGraphController::Neighbor>* PathGraphController::NeighborsOf(const Node& node) const {
    if (node.index < 0 || static_cast<size_t>(node.index) >= _neighbors.size()) return nullptr;
    auto& list = _neighbors[static_cast<size_t>(node.index)];
    return list.empty() ? nullptr : &list;
}

bool PathGraphController::CanPass(const Node* previous, const Node* next, bool currentJunction,
                                  bool nextJunction) const {
    // No turning back: a train leaves a node toward another node than it came from. A null
    // previous rules out nothing.
    if (next == previous) return false;
    if (currentJunction && nextJunction) return false;
    return !next->locked();
}

size_t PathGraphController::CollectValidNeighbors(const Node* previous, bool currentJunction,
                                                  const std::vector<Neighbor>& neighbors,
                                                  std::vector<Neighbor>& buffer) const {
    buffer.clear();
    for (auto& n : neighbors)
        if (CanPass(previous, n.first, currentJunction, n.second)) buffer.push_back(n);
    return buffer.size();
}

Stations::StationController* PathGraphController::GetStation(const Node& node) {
    if (!node.obj) return nullptr;
    if (node.index < 0 || static_cast<size_t>(node.index) >= _stationCache.size()) {
        Stations::StationController* station = nullptr;
        node.TryGetComponent(station);
        return station;
    }
    auto& cached = _stationCache[static_cast<size_t>(node.index)];
    // No value means not looked up yet, a stored null means looked up and no station there. Nodes
    // without a station are therefore not searched again either.
    if (!cached) {
        Stations::StationController* station = nullptr;
        node.TryGetComponent(station);
        cached = station;
    }
    return *cached;
}

// Follows the single valid neighbour from node to node, testing the current node first. No way on,
// or more than one, ends the walk with null.
Stations::StationController* PathGraphController::FindStationBeforeJunction(Node* current, bool currentJunction,
                                                                            Node* previous) {
    // A loop of track with neither station nor fork would walk for ever; no walk is longer than
    // the graph has nodes.
    for (size_t steps = 0; current && steps <= _nodes.size(); ++steps) {
        _buffer2.clear();
        if (auto* station = GetStation(*current)) return station;
        auto* neighbors = NeighborsOf(*current);
        if (!neighbors || CollectValidNeighbors(previous, currentJunction, *neighbors, _buffer2) != 1) return nullptr;
        previous = current;
        current = _buffer2.front().first;
        currentJunction = _buffer2.front().second;
    }
    return nullptr;
}

// Walks like FindStationBeforeJunction up to the first fork, then sends that walk down each way.
// Null with an empty indirect means no station was found at all. Two ways that lead to the same
// station list it once.
Stations::StationController* PathGraphController::FindNextStation(Node* current, bool currentJunction, Node* previous,
                                                                   std::vector<Stations::StationController*>& indirect) {
    indirect.clear();
    _buffer1.clear();
    for (size_t steps = 0; current && steps <= _nodes.size(); ++steps) {
        if (auto* station = GetStation(*current)) return station;
        auto* neighbors = NeighborsOf(*current);
        if (!neighbors) return nullptr;
        const size_t n = CollectValidNeighbors(previous, currentJunction, *neighbors, _buffer1);
        if (n == 0) return nullptr;
        if (n == 1) {
            previous = current;
            current = _buffer1.front().first;
            currentJunction = _buffer1.front().second;
            continue;
        }
        // A fork: what lies behind each way. The inner walk uses the other buffer, so this
        // list stays intact while it runs.
        const std::vector<Neighbor> ways = _buffer1;
        for (auto& way : ways) {
            auto* station = FindStationBeforeJunction(way.first, way.second, current);
            if (station && std::find(indirect.begin(), indirect.end(), station) == indirect.end())
                indirect.push_back(station);
        }
        return nullptr;
    }
    return nullptr;
}

Stations::StationController* PathGraphController::FindNextStation(const PathPosition& position) {
    if (!position.edge || !position.edge->one || !position.edge->two) return nullptr;
    // The walk begins at the node ahead and gets the one behind as previous, so it cannot start by
    // turning round.
    Node* faced = position.reverse ? position.edge->one : position.edge->two;
    Node* other = position.reverse ? position.edge->two : position.edge->one;
    return FindStationBeforeJunction(faced, position.edge->junction, other);
}

Node* PathGraphController::NearestOpenNode(const glm::vec3& point) {
    Node* best = nullptr;
    float bestDistance = 0.0f;
    for (auto& node : _nodes) {
        // Nodes without neighbours are skipped, as no edge leads to them. On equal distances the
        // earlier stored node wins.
        if (node.locked() || !NeighborsOf(node)) continue;
        const float distance = SquaredDistance(node.point, point);
        if (!best || distance < bestDistance) {
            best = &node;
            bestDistance = distance;
        }
    }
    return best;
}

const std::vector<Node*>* PathGraphController::FindPath(const Edge& startEdge, bool forward, const glm::vec3& backPoint,
                                                        const Util::OnSplinePositioner& target) {
    const Util::OnSplinePositioner* marker = &target;
    return Search(startEdge, forward, backPoint, target.Position(), target.Position(),
                  [marker](const Node& node) { return node.obj.Get() == marker; });
}

const std::vector<Node*>* PathGraphController::FindPathToPoint(const Edge& startEdge, bool forward,
                                                               const glm::vec3& backPoint, const glm::vec3& point) {
    const Node* goal = NearestOpenNode(point);
    if (!goal) return nullptr;
    // The arrival check uses the asked point, while the estimate aims at the node the route will
    // end on.
    return Search(startEdge, forward, backPoint, point, goal->point,
                  [goal](const Node& node) { return &node == goal; });
}

PathGraphController::Start PathGraphController::StartOf(const PathPosition& train) {
    const Edge& edge = *train.edge;
    // A plain edge, or one whose stretch is empty and would divide by zero below, starts the route
    // as it stands.
    if (!edge.junction || !edge.one || !edge.two || !(edge.end > edge.start)) return {&edge, train.reverse};
    // The node the train has its back to, and how far the front has gone from it.
    Node* behind = train.reverse ? edge.two : edge.one;
    // Percent is turned into world units by the straight distance between the nodes. On a stretch
    // from 0.2 to 0.6 with nodes 40 apart, a train at 0.21 facing the second node is 0.01 * 40 /
    // 0.4 = 1 from the switch and counts as standing there; at 0.22 it is 2 away, beyond the reach
    // of 1.5.
    const double along = train.reverse ? edge.end - train.percent : train.percent - edge.start;
    const double length = glm::length(edge.two->point - edge.one->point);
    if (along * length / (edge.end - edge.start) > static_cast<double>(JunctionReach)) return {&edge, train.reverse};
    // Only at a fork, and from its one track in: the node behind holds two ways or more.
    auto* neighbors = NeighborsOf(*behind);
    if (!neighbors) return {&edge, train.reverse};
    Node* track = nullptr;
    int ways = 0, tracks = 0;
    for (auto& [n, junction] : *neighbors) {
        if (junction) {
            ++ways;
        } else {
            ++tracks;
            track = n;
        }
    }
    if (ways < 2 || tracks != 1) return {&edge, train.reverse};
    // An edge made up from the track to the switch. Its junction flag stays false, so the search
    // may take either way, and the false heading puts the switch ahead and the track behind. The
    // result points at this member and holds until the next StartOf.
    _atSwitch = Edge{};
    _atSwitch.one = track;
    _atSwitch.two = behind;
    return {&_atSwitch, false};
}

const std::vector<Node*>* PathGraphController::FindPath(const PathPosition& train,
                                                        const Util::OnSplinePositioner& target) {
    if (!train.edge) return nullptr;
    const Start start = StartOf(train);
    return FindPath(*start.edge, start.forward, train.back, target);
}

const std::vector<Node*>* PathGraphController::FindPathToPoint(const PathPosition& train, const glm::vec3& point) {
    if (!train.edge) return nullptr;
    const Start start = StartOf(train);
    return FindPathToPoint(*start.edge, start.forward, train.back, point);
}

// Scores are squared lengths, so a hop of 10 costs 100 and two hops of 5 cost 50. Both nodes of
// startEdge need valid indices in this graph. A null return leaves path as it was, so LastPath
// then still gives the previous route.
const std::vector<Node*>* PathGraphController::Search(const Edge& startEdge, bool forward, const glm::vec3& backPoint,
                                                      const glm::vec3& arrivePoint, const glm::vec3& targetPosition,
                                                      const std::function<bool(const Node&)>& isGoal) {
    if (SquaredDistance(backPoint, arrivePoint) < 100.0f) {
        path.clear();
        return &path;
    }
    if (!startEdge.one || !startEdge.two) return nullptr;
    Node* s = forward ? startEdge.one : startEdge.two;
    Node* b = forward ? startEdge.two : startEdge.one;

    // A new number puts the stamps of former searches out of date without clearing the arrays.
    ++_search;
    openSet.clear();
    auto h = [&](const Node& n) { return SquaredDistance(n.point, targetPosition); };
    auto idx = [](const Node* n) { return static_cast<size_t>(n->index); };
    auto addOpen = [&](Node* n, bool flag, float f) {
        fScores[idx(n)] = f;
        _fStamp[idx(n)] = _search;
        openSet.push_back({n, flag});
    };
    gScore[idx(s)] = 0.0f;
    _gStamp[idx(s)] = _search;
    addOpen(s, startEdge.junction, h(*s));

    Node* found = nullptr;
    while (!openSet.empty()) {
        size_t best = 0;
        float bestScore = std::numeric_limits<float>::max();
        for (size_t i = 0; i < openSet.size(); ++i) {
            const float f = fScores[idx(openSet[i].node)];
            if (f < bestScore) {
                bestScore = f;
                best = i;
            }
        }
        const OpenEntry current = openSet[best];
        openSet.erase(openSet.begin() + static_cast<std::ptrdiff_t>(best));
        Node* c = current.node;
        if (isGoal(*c)) {
            found = c;
            break;
        }
        _closedStamp[idx(c)] = _search;
        auto* neighbors = NeighborsOf(*c);
        if (!neighbors) continue;
        for (auto& [n, nf] : *neighbors) {
            if (_closedStamp[idx(n)] == _search) continue;
            if (n->locked()) continue;
            if (nf && current.junction) continue;
            // Only the start needs this check: further on, the node just left is already closed.
            if (c == s && n == b) continue;
            const float g = gScore[idx(c)] + SquaredDistance(c->point, n->point);
            if (_gStamp[idx(n)] == _search && gScore[idx(n)] <= g) continue;
            gScore[idx(n)] = g;
            _gStamp[idx(n)] = _search;
            cameFrom[idx(n)] = c->index;
            _cameStamp[idx(n)] = _search;
            // A node still in the open list gets its score changed in place, so it has one entry
            // there.
            if (_fStamp[idx(n)] == _search)
                fScores[idx(n)] = g + h(*n);
            else
                addOpen(n, nf, g + h(*n));
        }
    }
    if (!found) return nullptr;

    path.clear();
    for (Node* n = found; n;) {
        path.push_back(n);
        // The start node is closed first and never gets a cameFrom stamp, so the walk back from
        // the goal ends there.
        n = _cameStamp[idx(n)] == _search ? &_nodes[static_cast<size_t>(cameFrom[idx(n)])] : nullptr;
    }
    if (path.size() > 1) {
        // The node behind the train is added so the route covers the edge the train stands on; a
        // route of the start node alone stays as it is. With the train between B and S and the
        // goal at G, the list G, S becomes G, S, B, and after the reversal B, S, G.
        const size_t last = path.size() - 1;
        if (path[last] == s && path[last - 1] != b)
            path.push_back(b);
        else if (path[last] == b && path[last - 1] != s)
            path.push_back(s);
    }
    std::reverse(path.begin(), path.end());
    return &path;
}

// Matches neighbours to entries through the first entry's junction path, so the entries must
// belong to one junction. An entry that no neighbour matches is left unchanged.
void PathGraphController::FindStationsOnJunction(const Node& junctionNode, const glm::vec3& direction,
                                                 std::vector<PathViewData>& entries, bool navigation) {
    auto* neighbors = NeighborsOf(junctionNode);
    if (!neighbors || entries.empty()) return;
    JunctionSwitchPath* junction = entries.front().Bridge.path;
    if (!junction) return;
    Node* j = &_nodes[static_cast<size_t>(junctionNode.index)];
    for (auto& [n, nf] : *neighbors) {
        // Drops neighbours behind the given direction; one at a right angle gives 0 and stays.
        if (glm::dot(n->point - junctionNode.point, direction) < 0.0f) continue;
        PathViewData* entry = nullptr;
        for (auto& candidate : entries) {
            if (n->HasSpline(junction->GetSpline(candidate.Bridge.to))) {
                entry = &candidate;
                break;
            }
        }
        if (!entry) continue;
        entry->PathNode = n;
        if (auto* station = FindNextStation(n, nf, j, _indirectStations)) {
            entry->Station = station;
            entry->NextStations = 1;
        } else {
            // With no single station ahead, the first station behind each further way is named on
            // a line of its own. A dead end gives an empty name and a count of 0.
            std::string names;
            for (auto* indirect : _indirectStations) {
                if (!names.empty()) names += '\n';
                names += indirect->Name();
            }
            entry->NextStationName = names;
            entry->NextStations = static_cast<int32_t>(_indirectStations.size());
        }
        // Looks in the last route found, so the route search has to run before this call.
        entry->IsQuestDirection = navigation && std::find(path.begin(), path.end(), n) != path.end();
    }
}

std::vector<Node*> PathGraphController::GetNodesWithStations(const std::set<Data::StationID>& stations) const {
    std::vector<Node*> out;
    for (auto& node : _nodes) {
        Stations::StationController* station = nullptr;
        if (node.TryGetComponent(station) && stations.count(station->StationID()))
            out.push_back(const_cast<Node*>(&node));
    }
    return out;
}

}  // namespace Game::Runtime::Gameplay::World
