/*
 * Drives a navigation mesh agent for a unit and reports when it starts and stops moving. Awake
 * binds the agent, Init supplies the configuration, and both MoveTo overloads end in Walk, which
 * copies that configuration to the agent and sets its target. Stop clears the path and disables
 * the agent until the next order. Update watches the velocity and raises OnUnitMove and OnUnitStop
 * on changes.
 */
#include "stations/units/UnitEngine.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"

#include <limits>

namespace Game::Runtime::Gameplay::Units {

namespace {
// How far an agent off the mesh may be pulled back onto it.
constexpr float MaxRecoverDistance = 25.0f;
}

void UnitEngine::Awake() {
    _agent = &gameObject().GetOrAddComponent<Engine::NavMeshAgent>();
    // Remembers the agent's own priority, so SetNormalPriority can put it back after
    // SetHightPriority.
    _normalPrioryty = _agent->AvoidancePriority;
}

void UnitEngine::Prepare() {
    if (!_agent) return;
    // A disabled agent is not warped, but the destination and priority are reset all the same.
    if (_agent->Enabled()) _agent->Warp(transform().Position());
    _destination = transform().Position();
    SetNormalPriority();
}

UnitEngine::MoveResult UnitEngine::MoveTo(const glm::vec3& destination) {
    // The speed is drawn anew for each order, so repeating an order can change the pace.
    return Walk(destination, Engine::Random::Range(_config.Speed.Min(), _config.Speed.Max()));
}

UnitEngine::MoveResult UnitEngine::MoveTo(const glm::vec3& destination, float speed) { return Walk(destination, speed); }

UnitEngine::MoveResult UnitEngine::Walk(const glm::vec3& destination, float speed) {
    _destination = destination;
    const glm::vec3 offset = destination - transform().Position();
    // The limit is the smallest normal float, so in practice only an identical position counts:
    // 0.001 away squares to 0.000001 and still walks. The agent is left untouched here, even if
    // disabled.
    if (glm::dot(offset, offset) <= std::numeric_limits<float>::min()) return MoveResult::AlreadyThere;
    if (!_agent) return MoveResult::NoMesh;
    // Stop leaves the agent disabled, so a new order has to switch it on. The settings are copied
    // each time, which lets a later Init take effect with the next order.
    _agent->SetEnabled(true);
    _agent->Speed = speed;
    _agent->Radius = _config.Radius;
    _agent->StoppingDistance = _config.StopDistance;
    _agent->Acceleration = _config.Acceleration;
    _agent->AngularSpeed = _config.Rotation;
    if (!_agent->IsOnNavMesh()) {
        // Left standing off the mesh (a warp into the air, a removed platform): step back onto the
        // nearest walkable point instead of waiting for a path that never comes.
        const auto hit = Engine::NavMesh::SamplePosition(transform().Position(), MaxRecoverDistance);
        if (!hit || !_agent->Warp(hit->Position)) {
            Engine::Log::Warning("[UnitEngine] {} stands off the navigation mesh with no walkable ground near",
                                 gameObject().Name());
            return MoveResult::NoMesh;
        }
        Engine::Log::Warning("[UnitEngine] {} was off the navigation mesh; placed at the nearest walkable point",
                             gameObject().Name());
    }
    if (!_agent->SetDestination(destination)) {
        // A refused target is replaced by the nearest walkable point within the same 25 units, and
        // Destination() then returns that point rather than the one asked for.
        const auto target = Engine::NavMesh::SamplePosition(destination, MaxRecoverDistance);
        if (!target || !_agent->SetDestination(target->Position)) return MoveResult::NoMesh;
        _destination = target->Position;
    }
    return MoveResult::Walking;
}

void UnitEngine::MoveToImmediately(const glm::vec3& origin) {
    const glm::vec3 offset = origin - transform().Position();
    // Compared with the squared distance, so the limit is about 0.45: a move of 0.4 (0.16) is
    // ignored, one of 0.5 (0.25) is made.
    if (glm::dot(offset, offset) < 0.2f) return;
    if (_agent && _agent->Enabled())
        _agent->Warp(origin);
    else
        transform().SetPosition(origin);
}

void UnitEngine::Stop() {
    if (!_agent || !_agent->Enabled() || !gameObject().ActiveInHierarchy()) return;
    _destination = transform().Position();
    // The path is cleared while the agent is still enabled. Once it is disabled, Velocity()
    // returns zero, so the next Update raises OnUnitStop if the unit was moving.
    if (_agent->IsOnNavMesh()) _agent->ResetPath();
    _agent->SetEnabled(false);
}

void UnitEngine::Enable() {
    if (_agent) _agent->SetEnabled(true);
}

void UnitEngine::Disable() {
    if (_agent) _agent->SetEnabled(false);
}

void UnitEngine::SetNormalPriority() {
    if (_agent) _agent->AvoidancePriority = _normalPrioryty;
}

void UnitEngine::SetHightPriority() {
    if (_agent) _agent->AvoidancePriority = HIGHT_PRIORITY;
}

glm::vec3 UnitEngine::Velocity() const {
    return _agent && _agent->Enabled() ? _agent->Velocity() : glm::vec3(0.0f);
}

float UnitEngine::CurrentSpeed() const { return _agent ? _agent->Speed : _config.Speed.Max(); }

bool UnitEngine::IsOnNavMesh() const { return _agent && _agent->Enabled() && _agent->IsOnNavMesh(); }

bool UnitEngine::IsDestination() const {
    // While a path is pending, the remaining distance does not yet describe the new order. A
    // stopped unit also answers false, because its agent is disabled.
    if (!_agent || !_agent->Enabled() || !_agent->IsOnNavMesh() || _agent->PathPending()) return false;
    return _agent->RemainingDistance() <= _agent->StoppingDistance;
}

void UnitEngine::Update() {
    const glm::vec3 v = Velocity();
    // Squared speed, so 0.1 means about 0.32: a speed of 0.4 (0.16) can start a move and 0.3
    // (0.09) ends it.
    const float sq = glm::dot(v, v);
    // The path is asked about last: it decides only for a unit that starts moving.
    if (!_isMove && sq > 0.1f && _agent && _agent->HasPath()) {
        _isMove = true;
        OnUnitMove();
    } else if (_isMove && sq < 0.1f) {
        _isMove = false;
        OnUnitStop();
    }
}

}  // namespace Game::Runtime::Gameplay::Units
