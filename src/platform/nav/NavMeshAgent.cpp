/*
 * Keeps a game object on the navigation mesh as one walker of the shared crowd and steers it to a
 * destination. Place adds the walker and stores its index with the mesh generation; an index
 * counts only while that generation stands. SetDestination and SetStopped pass targets on, and
 * Update pushes changed settings, steps the crowd, judges arrival and copies the walker's position
 * and heading to the transform. _hasDestination, _arrived and _isStopped decide which calls reach
 * the walkers.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SameBits.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/QueueWalkers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {
// Within this the agent is put exactly on its destination, since walkers slow down as they come
// near and would only creep closer.
constexpr float kArrivalSnap = 0.05f;
// How far from a destination the mesh is looked for.
constexpr float kDestinationReach = 2.0f;

QueueWalkers::Params MakeParams(float speed, float acceleration, float radius, float height) {
    return {std::max(speed, 0.0f), std::max(acceleration, 0.0f), std::max(radius, 0.01f), std::max(height, 0.01f)};
}
}  // namespace

void NavMeshAgent::OnEnable() { Place(transform().Position()); }

void NavMeshAgent::OnDisable() {
    Remove();
    _hasDestination = false;
    _arrived = false;
}

bool NavMeshAgent::Place(const glm::vec3& position) {
    Remove();
    QueueWalkers* walkers = NavMesh::Walkers();
    // Noted even when no walker gets placed, so Update tries again only once the mesh changes.
    _generation = NavMesh::Generation();
    if (!walkers) return false;
    glm::vec3 nearest;
    const uint64_t polygon = NavMesh::FindPolygon(position, 0.0f, nearest);
    if (!polygon) return false;
    _pushed = CurrentParams();
    _index = walkers->Add(nearest, polygon, MakeParams(Speed, Acceleration, Radius, Height));
    if (_index < 0) {
        Log::Warning("[NavMeshAgent] {}: the crowd is full ({} walkers), standing where it is", gameObject().Name(),
                     walkers->Count());
        return false;
    }
    transform().SetPosition(nearest);
    return true;
}

void NavMeshAgent::Remove() {
    // After a rebuild the same index may belong to another agent's walker, so it is removed only
    // from the crowd it came from.
    if (_index >= 0 && _generation == NavMesh::Generation() && NavMesh::Walkers()) NavMesh::Walkers()->Remove(_index);
    _index = -1;
}

void NavMeshAgent::PushParams() {
    if (CurrentParams() == _pushed) return;
    _pushed = CurrentParams();
    NavMesh::Walkers()->SetParams(_index, MakeParams(Speed, Acceleration, Radius, Height));
}

bool NavMeshAgent::RequestTarget() {
    // A walker sent to the very same point again, on the same mesh, finds the same spot on it:
    // the search is only made for a new point (a queue asks for its places every frame).
    const int generation = NavMesh::Generation();
    if (!_target.kept || _target.generation != generation || !SameBits(_target.asked, _destination)) {
        glm::vec3 nearest(0.0f);
        const uint64_t polygon = NavMesh::FindPolygon(_destination, kDestinationReach, nearest);
        // A point with no mesh near it is kept too, with ref 0, so asking again fails without a
        // search.
        _target = {true, generation, _destination, polygon ? nearest : glm::vec3(0.0f), polygon};
    }
    if (!_target.ref) return false;
    NavMesh::Walkers()->RequestTarget(_index, _target.nearest, _target.ref);
    // Distances are then measured to the mesh point, not to the one asked for, which may lie off
    // the mesh.
    _destination = _target.nearest;
    return true;
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!IsOnNavMesh()) return false;
    // RequestTarget reads and rewrites _destination, so the old one is put back if the new target
    // is refused.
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
    if (IsOnNavMesh()) NavMesh::Walkers()->ResetTarget(_index, false);
    _hasDestination = false;
    _arrived = false;
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (_isStopped == stopped) return;
    _isStopped = stopped;
    if (!IsOnNavMesh()) return;
    // The destination is kept through a stop; letting go asks for it again, unless the agent had
    // arrived.
    if (stopped) NavMesh::Walkers()->ResetTarget(_index, true);
    else if (_hasDestination && !_arrived) RequestTarget();
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    _hasDestination = false;
    _arrived = false;
    return Place(position);
}

bool NavMeshAgent::PathPending() const {
    if (!IsOnNavMesh() || !_hasDestination || _arrived || _isStopped) return false;
    return NavMesh::Walkers()->Get(_index)->target == QueueWalkers::Target::Requested;
}

bool NavMeshAgent::HasPath() const {
    if (!IsOnNavMesh() || !_hasDestination) return false;
    if (_arrived || _isStopped) return true;
    return NavMesh::Walkers()->Get(_index)->target == QueueWalkers::Target::Valid;
}

float NavMeshAgent::RemainingDistance() const {
    if (!IsOnNavMesh() || !_hasDestination) return 0.0f;
    const QueueWalkers::Walker& w = *NavMesh::Walkers()->Get(_index);
    if (_arrived || _isStopped || w.target != QueueWalkers::Target::Valid) {
        // A way still being searched has no length yet; infinity keeps a caller's test for a small
        // remaining distance from taking it for arrival.
        if (PathPending()) return std::numeric_limits<float>::infinity();
        return glm::length(_destination - w.position);
    }
    return NavMesh::Walkers()->RemainingDistance(_index);
}

glm::vec3 NavMeshAgent::Velocity() const {
    if (!IsOnNavMesh()) return glm::vec3(0.0f);
    return NavMesh::Walkers()->Get(_index)->velocity;
}

void NavMeshAgent::Turn(const glm::vec3& velocity, float dt) {
    const glm::vec3 flat(velocity.x, 0.0f, velocity.z);
    // Below 0.01 units a second the heading is kept, since so short a vector gives no steady
    // direction to face.
    if (glm::dot(flat, flat) < 1e-4f) return;
    const glm::quat current = transform().Rotation();
    const glm::quat wanted = LookRotation(glm::normalize(flat));
    const float angle = glm::degrees(glm::angle(glm::normalize(glm::inverse(current) * wanted)));
    const float step = AngularSpeed * dt;
    // With AngularSpeed 120 and dt 0.02 the step is 2.4 degrees: a turn of 24 goes a tenth of the
    // way, one of 2 is finished at once.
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
    // Only the frame's first call steps the crowd, so settings pushed by agents that update later
    // count from the next step.
    NavMesh::StepWalkers();
    QueueWalkers& walkers = *NavMesh::Walkers();
    const QueueWalkers::Walker* w = walkers.Get(_index);
    using Target = QueueWalkers::Target;
    if (_hasDestination && !_arrived && !_isStopped && w->target == Target::Valid) {
        if (!w->partial) {
            // Once a whole way is found the warning is armed again, so it is logged once per
            // blocked spell and not each frame.
            _reportedNoWay = false;
        } else if (!_reportedNoWay) {
            _reportedNoWay = true;
            Log::Warning("[NavMeshAgent] {}: no way reaches ({:.1f}, {:.1f}, {:.1f}); walking as near as it goes",
                         gameObject().Name(), _destination.x, _destination.y, _destination.z);
        }
        // Walking its way: what RemainingDistance() answers, asked of the walkers at once.
        const float remaining = walkers.RemainingDistance(_index);
        if (remaining <= kArrivalSnap) {
            // With a partial way the last corner is as near as the walker gets, so it is put there
            // and not on the unreachable destination.
            walkers.SnapTo(_index, w->partial ? w->corners.back() : _destination);
            _arrived = true;
        } else if (remaining <= StoppingDistance) {
            // With StoppingDistance 1 a walker 0.8 away stops where it is; only within
            // kArrivalSnap is it put on the spot.
            walkers.ResetTarget(_index, true);
            _arrived = true;
        }
    } else if (_hasDestination && !_isStopped && w->target == Target::Failed) {
        if (!_reportedNoWay) {
            _reportedNoWay = true;
            Log::Warning("[NavMeshAgent] {}: no way to ({:.1f}, {:.1f}, {:.1f}); standing where it is",
                         gameObject().Name(), _destination.x, _destination.y, _destination.z);
        }
        _hasDestination = false;
    }
    // The walker's position wins each frame, so a position set on the transform elsewhere is
    // overwritten; Warp moves the agent itself.
    transform().SetPosition(w->position);
    if (UpdateRotation) Turn(w->velocity, Time::DeltaTime());
}

}  // namespace Engine
