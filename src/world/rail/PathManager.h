#pragma once
// The rail network of one location: its lines in branch order and the stored rail graph. Opens
// lines, keeps the dead ends in step with them and answers the rail questions of the game: the
// stations of a line, where the train stands, the route to a target, the next station ahead, and
// the two indices under which the train's place is saved.
#include "frame/types/BranchType.h"
#include "frame/types/StationID.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/spline/SplineComputer.h"
#include "world/graph/MapViewNodeData.h"
#include "world/graph/PathGraphController.h"
#include "world/graph/PathPosition.h"
#include "world/graph/PathViewData.h"
#include "world/rail/RailwayBranch.h"

#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace Engine::Di {
class Container;
}

namespace Game::Runtime::Gameplay::World {

// What the network needs to know of the train's front: the spline and percent under it, which way
// it heads and where its back is.
struct TrainRailPlace {
    const Engine::SplineComputer* Spline = nullptr;
    double Percent = 0.0;
    glm::vec3 Forward{0.0f, 0.0f, 1.0f};
    glm::vec3 BackPoint{0.0f};
};

class PathManager : public Engine::Component {
public:
    Engine::Event<> OnActivateBranch;
    std::vector<RailwayBranch> _branches;
    MapViewNodeData _mapViewNodeData;

    void Construct(Engine::Di::Container& container);
    void InjectDependencies(Engine::Di::Container& container) override { Construct(container); }

    std::vector<RailwayBranch>& Branches() { return _branches; }
    const std::vector<RailwayBranch>& Branches() const { return _branches; }
    PathGraphController* Graph() const { return _pathGraphController.get(); }
    bool IsTrainInSelectingPath() const { return _isPathSelecting; }
    // The train's junction choice starts and ends; the network keeps its selecting flag from them.
    void BindPathSelectionEvents(Engine::Event<>& started, Engine::Event<Stations::StationController*>& completed);

    // `levelsStart`: the lines of the locations played before (dead-end levels count on from it).
    void Init(int32_t levelsStart = 0);
    void ActiveBranch(Data::BranchType type);
    Engine::Task<void> ActiveBranchAsync(Data::BranchType type, Engine::CancellationToken token = {});
    void SetupDeadEndDecorations();
    bool IsActiveBranchByType(Data::BranchType type) const;
    RailwayBranch* FindBranch(Data::BranchType type);

    // Stations, in branch order.
    std::vector<Stations::StationController*> GetStationsByBranch(Data::BranchType type) const;
    std::vector<Stations::StationController*> GetStationsInfoByBranch(Data::BranchType type) const {
        return GetStationsByBranch(type);
    }
    std::vector<Stations::StationController*> GetAllStations() const;
    std::optional<Data::BranchType> GetBranchByStation(const Stations::StationController* station) const;
    std::vector<Engine::Transform*> GetStationTransformsByBranch(Data::BranchType type) const;
    Stations::StationController* GetCurrentStation() const;

    // Dead ends.
    void SetLastDeadEnd(RailwayDeadEnd* deadEnd) { _lastDeadEnd = deadEnd; }
    std::vector<RailwayDeadEnd*> GetActiveDeadEnds(Data::BranchType type) const;
    Engine::Transform* GetFirstBranchDeadEndPoint(Data::BranchType type) const;

    // The train's saved place: (line index, spline index) and back.
    std::pair<int32_t, int32_t> GetSplineIndex(const Engine::SplineComputer* spline) const;
    // A place outside the lines (or negative) falls back to the first spline of the first line.
    Engine::SplineComputer* GetPathByIndex(int32_t branchIndex, int32_t splineIndex) const;

    // The graph.
    bool TryFindTrainPosition(const TrainRailPlace& train, PathPosition& position) const;
    // The network's own route (refilled by the next search), or null. The target is a marker on
    // the rails or a buffer stop at a dead end (routed to the nearest node a train can enter).
    const std::vector<Node*>* FindPath(const TrainRailPlace& train, const Engine::Component& target);
    Stations::StationController* FindNextStation(const TrainRailPlace& train);
    void FindStationsOnJunction(std::vector<PathViewData>& entries, const glm::vec3& direction, bool navigation);
    bool TryFindNode(const glm::vec3& position, Node*& node);
    std::vector<Node*> GetStationsPathNodes(const std::set<Data::StationID>& stations) const;

private:
    Engine::Di::Container* _container = nullptr;
    std::unique_ptr<PathGraphController> _pathGraphController;
    bool _isPathSelecting = false;
    Engine::SubscriptionBag _trainSubscriptions;
    Engine::Handle<RailwayDeadEnd> _lastDeadEnd;
};

}  // namespace Game::Runtime::Gameplay::World
