/*
 * Runs the location's rail lines and answers questions about them by walking the branches in
 * stored order, so the first match wins. Init must come first: it builds the graph controller from
 * the stored nodes and edges, prepares the branches and closes them. Opening a line then refreshes
 * the dead ends of the whole network. Route and station searches first place the train on a graph
 * edge and hand that position to the controller; before Init they return null or empty results, or
 * leave their entries untouched.
 */
#include "world/rail/PathManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "stations/StationController.h"
#include "world/rail/JunctionSwitchPath.h"
#include "world/rail/OnSplinePositioner.h"
#include "world/rail/RailwayDeadEnd.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::World {

void PathManager::Construct(Engine::Di::Container& container) {
    _container = &container;
    container.BindInstance(*this);
}

// The spline sets of the nodes are rebuilt before the controller is made from them. A branch's
// Init collects the stations and depots that its Deactivate then hides, so the two cannot be
// swapped. As no line is open at the end, the last step hides the dead ends too.
void PathManager::Init(int32_t levelsStart) {
    for (auto& node : _mapViewNodeData.Nodes) node.RebuildSplineSet();
    _pathGraphController = std::make_unique<PathGraphController>(_mapViewNodeData.Nodes, _mapViewNodeData.Edges);
    for (auto& branch : _branches) {
        branch.Init(*this, levelsStart);
        branch.Deactivate();
    }
    SetupDeadEndDecorations();
}

void PathManager::BindPathSelectionEvents(Engine::Event<>& started,
                                          Engine::Event<Stations::StationController*>& completed) {
    // Dropping the earlier subscriptions lets a new pair of events replace the old one, with no
    // stale event still changing the flag.
    _trainSubscriptions.Clear();
    _trainSubscriptions += started.Subscribe([this] { _isPathSelecting = true; });
    _trainSubscriptions += completed.Subscribe([this](Stations::StationController*) { _isPathSelecting = false; });
}

RailwayBranch* PathManager::FindBranch(Data::BranchType type) {
    for (auto& branch : _branches)
        if (branch.Type == type) return &branch;
    return nullptr;
}

void PathManager::ActiveBranch(Data::BranchType type) {
    auto* branch = FindBranch(type);
    if (!branch) {
        Engine::Log::Warning("[PathManager] The location has no line {}", Engine::EnumName(type));
        return;
    }
    // The line opens before the dead ends are refreshed, since they read its IsActive, and
    // listeners are told last, when both are settled.
    branch->Activate();
    SetupDeadEndDecorations();
    OnActivateBranch.Invoke();
}

Engine::Task<void> PathManager::ActiveBranchAsync(Data::BranchType type, Engine::CancellationToken token) {
    auto* branch = FindBranch(type);
    if (!branch) {
        Engine::Log::Warning("[PathManager] The location has no line {}", Engine::EnumName(type));
        co_return;
    }
    // The refresh is passed as a callback because it has to run after the branch marks itself open
    // but before its rails start to rise.
    co_await branch->ActivateAsync([this] { SetupDeadEndDecorations(); }, token);
}

// Every branch is checked, not just the one that opened: a dead end belongs to one line but gives
// way when another line opens.
void PathManager::SetupDeadEndDecorations() {
    for (auto& branch : _branches) branch.CheckDecorationsView();
}

bool PathManager::IsActiveBranchByType(Data::BranchType type) const {
    for (auto& branch : _branches)
        if (branch.Type == type && branch.IsActive) return true;
    return false;
}

std::vector<Stations::StationController*> PathManager::GetStationsByBranch(Data::BranchType type) const {
    for (auto& branch : _branches)
        if (branch.Type == type) return branch.Stations();
    return {};
}

std::vector<Stations::StationController*> PathManager::GetAllStations() const {
    std::vector<Stations::StationController*> all;
    for (auto& branch : _branches) all.insert(all.end(), branch.Stations().begin(), branch.Stations().end());
    return all;
}

// Stations are compared by pointer; one that was not collected into a line, or null, normally
// gives nullopt.
std::optional<Data::BranchType> PathManager::GetBranchByStation(const Stations::StationController* station) const {
    for (auto& branch : _branches) {
        auto& stations = branch.Stations();
        if (std::find(stations.begin(), stations.end(), station) != stations.end()) return branch.Type;
    }
    return std::nullopt;
}

std::vector<Engine::Transform*> PathManager::GetStationTransformsByBranch(Data::BranchType type) const {
    std::vector<Engine::Transform*> out;
    for (auto& branch : _branches)
        if (branch.Type == type)
            for (auto* station : branch.Stations()) out.push_back(&station->transform());
    return out;
}

// The first station holding the train in branch order, or null when it stands at none, as when it
// is under way.
Stations::StationController* PathManager::GetCurrentStation() const {
    for (auto& branch : _branches)
        for (auto* station : branch.Stations())
            if (station->IsTrainExists()) return station;
    return nullptr;
}

// Collects the dead ends that close off the way to the given line, whichever line they stand on.
// Whether they are showing at the moment is not checked.
std::vector<RailwayDeadEnd*> PathManager::GetActiveDeadEnds(Data::BranchType type) const {
    std::vector<RailwayDeadEnd*> out;
    for (auto& branch : _branches)
        for (auto& view : branch.Decorations())
            if (view.ActiveBranch == type)
                for (auto* deadEnd : view.CloseBranchDecorations)
                    if (deadEnd) out.push_back(deadEnd);
    return out;
}

Engine::Transform* PathManager::GetFirstBranchDeadEndPoint(Data::BranchType type) const {
    const auto t = static_cast<int32_t>(type);
    if (t - 1 < 0) return nullptr;
    Engine::Transform* result = nullptr;
    auto* last = _lastDeadEnd.Get();
    for (int32_t k = t - 1; k >= 0; --k) {
        const RailwayBranch* line = nullptr;
        for (auto& branch : _branches)
            if (static_cast<int32_t>(branch.Type) == k) {
                line = &branch;
                break;
            }
        // Branch values may have gaps, so a missing line is skipped and the search goes on.
        if (!line) continue;
        for (auto& view : line->Decorations()) {
            if (view.ActiveBranch != type || view.CloseBranchDecorations.empty()) continue;
            for (auto* deadEnd : view.CloseBranchDecorations) {
                if (!deadEnd) continue;
                if (!result) result = &deadEnd->Widget();
                if (deadEnd == last) return &deadEnd->Widget();
            }
        }
    }
    return result;
}

// A spline found on no line gives (0, 0), the same pair as the first spline of the first line, so
// callers cannot tell the two apart.
std::pair<int32_t, int32_t> PathManager::GetSplineIndex(const Engine::SplineComputer* spline) const {
    for (size_t b = 0; b < _branches.size(); ++b) {
        auto& paths = _branches[b].paths;
        for (size_t s = 0; s < paths.size(); ++s)
            if (paths[s] == spline) return {static_cast<int32_t>(b), static_cast<int32_t>(s)};
    }
    return {0, 0};
}

// With three lines, a saved line index of 3 is already outside and leads to the first line's first
// spline. The result is null when that line has no splines or there are no lines.
Engine::SplineComputer* PathManager::GetPathByIndex(int32_t branchIndex, int32_t splineIndex) const {
    auto first = [this]() -> Engine::SplineComputer* {
        if (_branches.empty() || _branches.front().paths.empty()) {
            Engine::Log::Error("[PathManager] The location has no rail to put the train on");
            return nullptr;
        }
        return _branches.front().paths.front();
    };
    if (branchIndex < 0 || static_cast<size_t>(branchIndex) >= _branches.size()) {
        Engine::Log::Warning("[PathManager] Saved line {} is outside the location; the train starts on the first line",
                             branchIndex);
        return first();
    }
    auto& paths = _branches[static_cast<size_t>(branchIndex)].paths;
    if (splineIndex < 0 || static_cast<size_t>(splineIndex) >= paths.size()) {
        Engine::Log::Warning("[PathManager] Saved rail {} is outside line {}; the train starts on the first line",
                             splineIndex, branchIndex);
        return first();
    }
    return paths[static_cast<size_t>(splineIndex)];
}

// The position is cleared first, so a failed search leaves no old edge in it. The position points
// into the stored edges and holds good only while that list is not resized.
bool PathManager::TryFindTrainPosition(const TrainRailPlace& train, PathPosition& position) const {
    position = PathPosition{};
    for (auto& edge : _mapViewNodeData.Edges) {
        if (!edge.Contains(train.Spline, train.Percent)) continue;
        position.edge = &edge;
        // True when the train heads from two towards one. With one at x = 0, two at x = 10 and the
        // train facing +x, the product is -10, so reverse is false.
        position.reverse = glm::dot(edge.one->point - edge.two->point, train.Forward) > 0.0f;
        position.percent = train.Percent;
        position.back = train.BackPoint;
        return true;
    }
    return false;
}

// A rail marker is tried before a dead end, so a target carrying both is routed by its marker. A
// target with neither gives null.
const std::vector<Node*>* PathManager::FindPath(const TrainRailPlace& train, const Engine::Component& target) {
    if (!_pathGraphController) return nullptr;
    PathPosition position;
    if (!TryFindTrainPosition(train, position)) return nullptr;
    if (auto* marker = target.GetComponent<Util::OnSplinePositioner>())
        return _pathGraphController->FindPath(position, *marker);
    // A buffer stop at a rail's dead end has no node of its own: it is reached by way of the
    // nearest node a train can enter.
    if (auto* deadEnd = target.GetComponent<RailwayDeadEnd>())
        return _pathGraphController->FindPathToPoint(position, deadEnd->transform().Position());
    return nullptr;
}

Stations::StationController* PathManager::FindNextStation(const TrainRailPlace& train) {
    if (!_pathGraphController) return nullptr;
    PathPosition position;
    if (!TryFindTrainPosition(train, position)) return nullptr;
    return _pathGraphController->FindNextStation(position);
}

// The junction's node is looked up from the first entry alone, so the entries are expected to
// share one junction. If no node lies there, they stay as they are.
void PathManager::FindStationsOnJunction(std::vector<PathViewData>& entries, const glm::vec3& direction,
                                         bool navigation) {
    if (entries.empty() || !entries.front().Bridge.path || !_pathGraphController) return;
    Node* node = nullptr;
    if (TryFindNode(entries.front().Bridge.path->transform().Position(), node))
        _pathGraphController->FindStationsOnJunction(*node, direction, entries, navigation);
}

bool PathManager::TryFindNode(const glm::vec3& position, Node*& node) {
    for (auto& candidate : _mapViewNodeData.Nodes) {
        const glm::vec3 d = candidate.point - position;
        // Squared distance against 1, so a node within one unit matches. The first such node in
        // the list is taken, even if a later one is closer.
        if (glm::dot(d, d) <= 1.0f) {
            node = &candidate;
            return true;
        }
    }
    node = nullptr;
    return false;
}

std::vector<Node*> PathManager::GetStationsPathNodes(const std::set<Data::StationID>& stations) const {
    if (!_pathGraphController) return {};
    return _pathGraphController->GetNodesWithStations(stations);
}

}  // namespace Game::Runtime::Gameplay::World
