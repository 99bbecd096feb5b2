/*
 * Keeps a pair of bridges, from and to, that say how a train passes the junction, and resets it
 * when a train enters the trigger. The number of open ways and the train's heading against the
 * junction's direction decide the pair, with the train asked when a real choice exists. Bridges
 * hold connection indices, which GetConnections turns into node connections. Setup runs lazily, so
 * queries also work before Awake.
 */
#include "world/rail/JunctionSwitchPath.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/spline/SplineComputer.h"
#include "train/junction/TrainJunctionInteractor.h"

#include <glm/gtc/type_ptr.hpp>

namespace Game::Runtime::Gameplay::World {

namespace {

bool IsSplineActive(const Engine::SplineComputer* spline) {
    return spline && spline->gameObject().ActiveInHierarchy();
}

}  // namespace

void JunctionSwitchPath::Awake() {
    auto& trigger = gameObject().AddComponent<Engine::SphereCollider>();
    trigger.Radius = 1.0f;
    trigger.IsTrigger = true;
    EnsureSetUp();
}

// Runs once. The exit bridge is the listed one whose index equals exit, or a North bridge made
// here if none matches; from and to both start there.
void JunctionSwitchPath::EnsureSetUp() {
    if (_setUp) return;
    _setUp = true;
    for (auto& bridge : bridges) {
        if (!bridge.path) bridge.path = this;
        if (bridge.to == exit) {
            _exit = bridge;
            _from = _to = bridge;
            return;
        }
    }
    _exit = Bridge{PathDirectionType::North, exit, this};
    _from = _to = _exit;
}

std::string JunctionSwitchPath::CrossroadsName() const { return gameObject().Name(); }

// The node's connections are copied once and kept. While there is no Node component the list stays
// empty and the next call looks again.
const std::vector<Engine::Node::Connection>& JunctionSwitchPath::Connections() {
    if (!_connectionsTaken) {
        if (auto* node = GetComponent<Engine::Node>()) {
            _connections = node->GetConnections();
            _connectionsTaken = true;
        }
    }
    return _connections;
}

// A bad index gives an empty connection instead of reading past the list.
Engine::Node::Connection JunctionSwitchPath::ConnectionAt(int32_t index) {
    auto& connections = Connections();
    if (index < 0 || static_cast<size_t>(index) >= connections.size()) return {};
    return connections[static_cast<size_t>(index)];
}

Engine::SplineComputer* JunctionSwitchPath::GetSpline(int32_t connectionIndex) {
    return ConnectionAt(connectionIndex).Spline();
}

std::pair<Engine::Node::Connection, Engine::Node::Connection> JunctionSwitchPath::GetConnections() {
    EnsureSetUp();
    return {ConnectionAt(_from.to), ConnectionAt(_to.to)};
}

const std::vector<JunctionSwitchPath::Bridge>& JunctionSwitchPath::GetActiveBridges() {
    EnsureSetUp();
    _connectedBridgesCached.clear();
    const bool exitOpen = IsSplineActive(GetSpline(exit));
    // With the exit rail closed no way leads anywhere, so none counts as open.
    if (!exitOpen) return _connectedBridgesCached;
    for (auto& bridge : bridges)
        if (IsSplineActive(GetSpline(bridge.to))) _connectedBridgesCached.push_back(bridge);
    return _connectedBridgesCached;
}

void JunctionSwitchPath::SwapConnections() {
    EnsureSetUp();
    std::swap(_from, _to);
}

bool JunctionSwitchPath::IsTrainEnteringJunction(const Train::TrainJunctionInteractor& interactor) const {
    const glm::dvec3 a(direction);
    const glm::dvec3 b(interactor.Forward());
    // For unit vectors, 0.1 accepts headings up to about 84 degrees from direction; a train
    // running square across it does not count.
    return glm::dot(a, b) > 0.1;
}

JunctionSwitchPath::Bridge JunctionSwitchPath::FindPreviousBridge(const Train::TrainJunctionInteractor& interactor) {
    EnsureSetUp();
    auto* spline = interactor.Spline();
    for (auto& bridge : bridges)
        if (spline && GetSpline(bridge.to) == spline) return bridge;
    return _exit;
}

void JunctionSwitchPath::CheckTrainEnter(Engine::Collider& other) {
    auto* interactor = other.gameObject().GetComponentInParent<Train::TrainJunctionInteractor>();
    if (!interactor) return;
    OnTrainEnter(*interactor).Forget();
}

// With exit 0 and ways 1 and 2 open, a train coming in on way 2 against direction gets from 2, to
// 0; one heading along direction that picks way 1 gets from 0, to 1.
Engine::Task<void> JunctionSwitchPath::OnTrainEnter(Train::TrainJunctionInteractor& interactor) {
    EnsureSetUp();
    const auto& open = GetActiveBridges();
    if (open.size() == 1) {
        _from = _to = open.front();
        co_return;
    }
    if (!IsTrainEnteringJunction(interactor)) {
        _from = FindPreviousBridge(interactor);
        _to = _exit;
        co_return;
    }
    // With nothing open there is nothing to offer; the junction keeps what it has.
    if (open.empty() || interactor.IsSelecting()) co_return;
    // Copied because any GetActiveBridges call during the wait refills the shared list.
    std::vector<Bridge> offered = open;
    // The junction may be destroyed while the choice is pending, so the handle is tested before
    // members are touched. No choice leaves the pair as it was.
    Engine::Handle<JunctionSwitchPath> self(this);
    auto chosen = co_await interactor.OnSelectPathAsync(std::move(offered));
    if (!self || !chosen) co_return;
    _from = _exit;
    _to = *chosen;
}

}  // namespace Game::Runtime::Gameplay::World
