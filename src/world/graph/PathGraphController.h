#pragma once
// The stored rail graph as the train sees it: the shortest route to a target (A* over the nodes),
// the next station ahead, and the station behind each way of a junction. A node whose splines are
// all switched off (a closed line) is never entered. Work lists are kept between calls.
#include "frame/types/StationID.h"
#include "world/graph/Edge.h"
#include "world/graph/Node.h"
#include "world/graph/PathPosition.h"
#include "world/graph/PathViewData.h"

#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace Game::Runtime::Gameplay::World {

class PathGraphController {
public:
    using Neighbor = std::pair<Node*, bool>;  // node and the junction flag of the edge to it

    PathGraphController(std::vector<Node>& nodes, std::vector<Edge>& edges);

    // From the train's edge (`forward`: the train faces the edge's first node) to the target
    // marker's node. The route runs from the node behind the train to the target's node; it is
    // empty when the train's back is already within 10 units of the target. The list is the
    // controller's own and is refilled by the next search; null when there is no route.
    const std::vector<Node*>* FindPath(const Edge& startEdge, bool forward, const glm::vec3& backPoint,
                                       const Util::OnSplinePositioner& target);
    // The same toward a point that has no node of its own (the buffer stop at a rail's dead end):
    // the route ends at the nearest node a train can enter. Null when there is none or no route.
    const std::vector<Node*>* FindPathToPoint(const Edge& startEdge, bool forward, const glm::vec3& backPoint,
                                              const glm::vec3& point);
    // The same from the train's place. A train whose front has just rolled onto one way of a fork
    // (within a junction's reach of it) still stands at the switch: its route starts from the track
    // the ways meet on, so it may take either way.
    const std::vector<Node*>* FindPath(const PathPosition& train, const Util::OnSplinePositioner& target);
    const std::vector<Node*>* FindPathToPoint(const PathPosition& train, const glm::vec3& point);
    Node* NearestOpenNode(const glm::vec3& point);
    // The first station ahead of the train before any fork.
    Stations::StationController* FindNextStation(const PathPosition& position);
    // The first station ahead; at a fork, none, with the first station behind each way in `indirect`.
    Stations::StationController* FindNextStation(Node* current, bool currentJunction, Node* previous,
                                                 std::vector<Stations::StationController*>& indirect);
    Stations::StationController* FindStationBeforeJunction(Node* current, bool currentJunction, Node* previous);
    void FindStationsOnJunction(const Node& junctionNode, const glm::vec3& direction, std::vector<PathViewData>& entries,
                                bool navigation);
    std::vector<Node*> GetNodesWithStations(const std::set<Data::StationID>& stations) const;

    Stations::StationController* GetStation(const Node& node);
    size_t CollectValidNeighbors(const Node* previous, bool currentJunction, const std::vector<Neighbor>& neighbors,
                                 std::vector<Neighbor>& buffer) const;
    bool CanPass(const Node* previous, const Node* next, bool currentJunction, bool nextJunction) const;

    const std::vector<Neighbor>* NeighborsOf(const Node& node) const;
    const std::vector<Node*>& LastPath() const { return path; }

    // How near its switch a train's front counts as standing at it: the junction offers its ways
    // once the front comes within this.
    static constexpr float JunctionReach = 1.5f;

private:
    struct Start {
        const Edge* edge;
        bool forward;
    };
    // The edge and heading a route from the train's place starts on.
    Start StartOf(const PathPosition& train);

    // A* from the train's edge to the first node `isGoal` accepts, heading for `targetPosition`;
    // an empty route when the train's back is already within 10 units of `arrivePoint`.
    const std::vector<Node*>* Search(const Edge& startEdge, bool forward, const glm::vec3& backPoint,
                                     const glm::vec3& arrivePoint, const glm::vec3& targetPosition,
                                     const std::function<bool(const Node&)>& isGoal);

    struct OpenEntry {
        Node* node;
        bool junction;
    };

    std::vector<Node>& _nodes;
    std::vector<std::vector<Neighbor>> _neighbors;  // by node index
    std::vector<std::optional<Stations::StationController*>> _stationCache;
    std::vector<Neighbor> _buffer1;
    std::vector<Neighbor> _buffer2;
    std::vector<Stations::StationController*> _indirectStations;
    Edge _atSwitch;  // the track into the switch a train at a fork stands on

    // A* state by node index; a stamp tells this search's entries from the last one's.
    std::vector<int32_t> cameFrom;
    std::vector<float> gScore;
    std::vector<float> fScores;
    std::vector<uint32_t> _gStamp, _fStamp, _closedStamp, _cameStamp;
    uint32_t _search = 0;
    std::vector<OpenEntry> openSet;
    std::vector<Node*> path;
};

}  // namespace Game::Runtime::Gameplay::World
