#include "platform/nav/NavMeshAgent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SameBits.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMesh.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {
// Within this the agent is put exactly on its destination, since the crowd only creeps closer.
constexpr float kArrivalSnap = 0.05f;

dtCrowdAgentParams MakeParams(float speed, float acceleration, float radius, float height) {
    dtCrowdAgentParams p{};
    p.radius = std::max(radius, 0.01f);
    p.height = std::max(height, 0.01f);
    p.maxAcceleration = std::max(acceleration, 0.0f);
    p.maxSpeed = std::max(speed, 0.0f);
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    p.obstacleAvoidanceType = 3;
    p.queryFilterType = 0;
    return p;
}

glm::vec3 V(const float* p) { return {p[0], p[1], p[2]}; }
}  // namespace

void NavMeshAgent::OnEnable() { Place(transform().Position()); }

void NavMeshAgent::OnDisable() {
    Remove();
    _hasDestination = false;
    _arrived = false;
}

bool NavMeshAgent::Place(const glm::vec3& position) {
    Remove();
    dtCrowd* crowd = NavMesh::Crowd();
    _generation = NavMesh::Generation();
    if (!crowd) return false;
    const float* ext = crowd->getQueryHalfExtents();
    dtPolyRef ref = 0;
    glm::vec3 nearest;
    NavMesh::Query()->findNearestPoly(&position.x, ext, crowd->getFilter(0), &ref, &nearest.x);
    if (!ref) return false;
    _pushed = CurrentParams();
    const dtCrowdAgentParams params = MakeParams(Speed, Acceleration, Radius, Height);
    _index = NavMesh::AddAgent(nearest, params);
    if (_index < 0) {
        Log::Warning("[NavMeshAgent] {}: the crowd is full ({} walkers), standing where it is", gameObject().Name(),
                     NavMesh::Crowd()->getAgentCount());
        return false;
    }
    transform().SetPosition(nearest);
    return true;
}

void NavMeshAgent::Remove() {
    if (_index >= 0 && _generation == NavMesh::Generation() && NavMesh::Crowd()) NavMesh::Crowd()->removeAgent(_index);
    _index = -1;
}

bool NavMeshAgent::IsOnNavMesh() const {
    if (_index < 0 || _generation != NavMesh::Generation() || !NavMesh::Crowd()) return false;
    const dtCrowdAgent* ag = NavMesh::Crowd()->getAgent(_index);
    return ag && ag->active && ag->state == DT_CROWDAGENT_STATE_WALKING;
}

void NavMeshAgent::PushParams() {
    if (CurrentParams() == _pushed) return;
    _pushed = CurrentParams();
    const dtCrowdAgentParams params = MakeParams(Speed, Acceleration, Radius, Height);
    NavMesh::Crowd()->updateAgentParameters(_index, &params);
}

bool NavMeshAgent::RequestTarget() {
    dtCrowd* crowd = NavMesh::Crowd();
    // A walker sent to the very same point again, on the same mesh, finds the same spot on it:
    // the search is only made for a new point (a queue asks for its places every frame).
    const int generation = NavMesh::Generation();
    if (!_target.kept || _target.generation != generation || !SameBits(_target.asked, _destination)) {
        dtPolyRef ref = 0;
        glm::vec3 nearest(0.0f);
        const float ext[3] = {2.0f, 4.0f, 2.0f};
        NavMesh::Query()->findNearestPoly(&_destination.x, ext, crowd->getFilter(0), &ref, &nearest.x);
        _target = {true, generation, _destination, nearest, ref};
    }
    if (!_target.ref || !crowd->requestMoveTarget(_index, static_cast<dtPolyRef>(_target.ref), &_target.nearest.x))
        return false;
    _destination = _target.nearest;
    return true;
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!IsOnNavMesh()) return false;
    const glm::vec3 previous = _destination;
    _destination = target;
    if (_isStopped) {
        // Checked now, walked once the agent is let go.
        if (!NavMesh::SamplePosition(target, 4.0f)) {
            _destination = previous;
            return false;
        }
        _hasDestination = true;
        _arrived = false;
        return true;
    }
    if (!RequestTarget()) {
        _destination = previous;
        return false;
    }
    _hasDestination = true;
    _arrived = false;
    return true;
}

void NavMeshAgent::ResetPath() {
    if (IsOnNavMesh()) NavMesh::Crowd()->resetMoveTarget(_index);
    _hasDestination = false;
    _arrived = false;
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (_isStopped == stopped) return;
    _isStopped = stopped;
    if (!IsOnNavMesh()) return;
    if (stopped) NavMesh::Crowd()->resetMoveTarget(_index);
    else if (_hasDestination && !_arrived) RequestTarget();
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    _hasDestination = false;
    _arrived = false;
    return Place(position);
}

bool NavMeshAgent::PathPending() const {
    if (!IsOnNavMesh() || !_hasDestination || _arrived || _isStopped) return false;
    const unsigned char state = NavMesh::Crowd()->getAgent(_index)->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavMeshAgent::HasPath() const {
    if (!IsOnNavMesh() || !_hasDestination) return false;
    if (_arrived || _isStopped) return true;
    return NavMesh::Crowd()->getAgent(_index)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

float NavMeshAgent::RemainingDistance() const {
    if (!IsOnNavMesh() || !_hasDestination) return 0.0f;
    const dtCrowdAgent* ag = NavMesh::Crowd()->getAgent(_index);
    const glm::vec3 pos = V(ag->npos);
    if (_arrived || _isStopped || ag->targetState != DT_CROWDAGENT_TARGET_VALID) {
        if (PathPending()) return std::numeric_limits<float>::infinity();
        return glm::length(_destination - pos);
    }
    float total = 0.0f;
    glm::vec3 from = pos;
    for (int i = 0; i < ag->ncorners; ++i) {
        const glm::vec3 corner = V(&ag->cornerVerts[i * 3]);
        total += glm::length(corner - from);
        from = corner;
    }
    if (ag->ncorners == 0 || !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
        total += glm::length(_destination - from);
    return total;
}

glm::vec3 NavMeshAgent::Velocity() const {
    if (!IsOnNavMesh()) return glm::vec3(0.0f);
    return V(NavMesh::Crowd()->getAgent(_index)->vel);
}

void NavMeshAgent::Turn(const glm::vec3& velocity, float dt) {
    const glm::vec3 flat(velocity.x, 0.0f, velocity.z);
    if (glm::dot(flat, flat) < 1e-4f) return;
    const glm::quat current = transform().Rotation();
    const glm::quat wanted = LookRotation(glm::normalize(flat));
    const float angle = glm::degrees(glm::angle(glm::normalize(glm::inverse(current) * wanted)));
    const float step = AngularSpeed * dt;
    if (angle <= step || angle < 1e-3f)
        transform().SetRotation(wanted);
    else
        transform().SetRotation(glm::slerp(current, wanted, step / angle));
}

void NavMeshAgent::Update() {
    if (_generation != NavMesh::Generation()) {
        // A new mesh: stand on it where we are.
        _hasDestination = false;
        _arrived = false;
        _index = -1;
        Place(transform().Position());
    }
    if (!IsOnNavMesh()) return;
    PushParams();
    NavMesh::UpdateCrowd();
    dtCrowdAgent* ag = NavMesh::Crowd()->getEditableAgent(_index);
    if (_hasDestination && !_arrived && !_isStopped && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        const float remaining = RemainingDistance();
        if (remaining <= kArrivalSnap) {
            dtVcopy(ag->npos, &_destination.x);
            dtVset(ag->vel, 0.0f, 0.0f, 0.0f);
            NavMesh::Crowd()->resetMoveTarget(_index);
            _arrived = true;
        } else if (remaining <= StoppingDistance) {
            NavMesh::Crowd()->resetMoveTarget(_index);
            _arrived = true;
        }
    } else if (_hasDestination && !_isStopped && ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
        _hasDestination = false;
    }
    transform().SetPosition(V(ag->npos));
    if (UpdateRotation) Turn(V(ag->vel), Time::DeltaTime());
}

}  // namespace Engine
