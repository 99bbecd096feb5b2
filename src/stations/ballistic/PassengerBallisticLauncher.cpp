/*
 * Runs jumps from queue to landing. Each tick first releases waiting requests at the launch rate,
 * turning them into flights, then moves the flights and finishes those that are done. A unit is
 * looked up by its address in both containers, which keeps it to one jump at a time. Landing and
 * abandonment report through the request's callback, whereas a cancel only notifies the unit.
 * Handles are checked before a unit is touched, since it may be destroyed while it waits or flies.
 */
#include "stations/ballistic/PassengerBallisticLauncher.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "stations/ballistic/IBallisticFlightUnit.h"
#include "stations/units/IUnit.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::Stations {

namespace {

// Casts sideways between two interfaces of the same object; null when the unit cannot fly.
IBallisticFlightUnit* AsFlying(Units::IUnit* unit) { return dynamic_cast<IBallisticFlightUnit*>(unit); }

bool IsUnitAlive(Units::IUnit* unit, const Engine::Handle<Engine::GameObject>& object) {
    return unit && object && unit->IsAlive();
}

// Turns a towards b by the share t along the great circle; both horizontal unit vectors or short.
glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t) {
    const float la = glm::length(a), lb = glm::length(b);
    // A near-zero vector has no direction to divide out, so a straight blend is used.
    if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
    const glm::vec3 na = a / la, nb = b / lb;
    // Rounding can push the dot product slightly past 1, where acos gives NaN.
    const float cosAngle = std::clamp(glm::dot(na, nb), -1.0f, 1.0f);
    const float angle = std::acos(cosAngle);
    const float length = la + (lb - la) * t;
    if (angle < 1e-4f) return glm::normalize(na + (nb - na) * t) * length;
    // The part of nb at right angles to na spans the turning plane. From (0, 0, 1) to (1, 0, 0) at
    // t = 0.5 it is (1, 0, 0), and the result is about (0.71, 0, 0.71).
    glm::vec3 ortho = nb - na * cosAngle;
    if (glm::dot(ortho, ortho) < 1e-10f) {
        // Opposite directions: turn about the vertical.
        ortho = glm::vec3(-na.z, 0.0f, na.x);
        // A vertical na leaves no horizontal perpendicular, so the x axis stands in.
        if (glm::dot(ortho, ortho) < 1e-10f) ortho = glm::vec3(1.0f, 0.0f, 0.0f);
    }
    ortho = glm::normalize(ortho);
    const float turned = angle * t;
    return (na * std::cos(turned) + ortho * std::sin(turned)) * length;
}

}  // namespace

BallisticLaunchRequest::BallisticLaunchRequest(Units::IUnit* unit, Engine::Transform* target, const glm::vec3& faceDir,
                                               BallisticLandedCallback onLanded, bool followTarget, float duration,
                                               float arcHeight, float rotationTimeFraction)
    : Unit(unit),
      Target(target),
      FaceDir(faceDir),
      OnLanded(std::move(onLanded)),
      FollowTarget(followTarget),
      Duration(duration),
      ArcHeight(arcHeight),
      RotationTimeFraction(rotationTimeFraction) {
    // Handles are taken while both objects exist, so later stages can tell whether they still do.
    if (unit) UnitObject = &unit->MyTransform().gameObject();
    if (target) TargetObject = &target->gameObject();
}

PassengerBallisticLauncher::PassengerBallisticLauncher(float launchesPerSecond)
    : _launchInterval(launchesPerSecond > 0.0f ? 1.0f / launchesPerSecond : 0.0f) {
    _active.reserve(64);
    _finishedIndices.reserve(64);
}

glm::vec3 PassengerBallisticLauncher::Flatten(const glm::vec3& v) {
    const glm::vec3 flat{v.x, 0.0f, v.z};
    const float sqr = flat.x * flat.x + flat.z * flat.z;
    // Vectors of 0.01 or shorter come back unnormalised; callers test the squared length and
    // choose another direction.
    return sqr > 0.0001f ? flat / std::sqrt(sqr) : flat;
}

bool PassengerBallisticLauncher::IsAirborne(const Units::IUnit& unit) const {
    return std::any_of(_active.begin(), _active.end(), [&](const BallisticFlight& f) { return f.Unit == &unit; });
}

bool PassengerBallisticLauncher::IsFlying(const Units::IUnit& unit) const {
    return IsAirborne(unit) ||
           std::any_of(_queue.begin(), _queue.end(), [&](const BallisticLaunchRequest& r) { return r.Unit == &unit; });
}

void PassengerBallisticLauncher::Enqueue(BallisticLaunchRequest request) {
    // A second jump for the same unit is dropped silently, its callback uncalled.
    if (request.Unit && IsFlying(*request.Unit)) return;
    _queue.push_back(std::move(request));
}

void PassengerBallisticLauncher::Tick() {
    const float dt = Engine::Time::DeltaTime();
    // Releasing before moving gives a new flight its first step in the same frame.
    ReleaseQueued(dt);
    MoveFlights(dt);
}

void PassengerBallisticLauncher::ReleaseQueued(float dt) {
    // An idle launcher builds up no credit.
    if (_queue.empty()) return;
    _launchTimer -= dt;
    // At 60 a second and a frame of 0.04 s, a timer at 0 goes to -0.04 and three launches bring it
    // to +0.01, which delays the next one. With a zero interval the loop runs until the queue is
    // empty.
    while (_launchTimer <= 0.0f && !_queue.empty()) {
        _launchTimer += _launchInterval;
        BallisticLaunchRequest request = std::move(_queue.front());
        _queue.pop_front();
        StartFlight(request);
    }
}

void PassengerBallisticLauncher::StartFlight(BallisticLaunchRequest& request) {
    if (!request.Unit) return;
    // The handle is tested first because the cast reads the object itself.
    IBallisticFlightUnit* flying = request.UnitObject ? AsFlying(request.Unit) : nullptr;
    if (IsUnitAlive(request.Unit, request.UnitObject) && request.HasTarget() && flying) {
        const glm::vec3 takeOff = request.Unit->MyTransform().Position();
        const glm::vec3 landing = request.Target->Position();
        glm::vec3 face = Flatten(request.FaceDir);
        if (glm::dot(face, face) < 0.0001f) face = request.Unit->MyTransform().Forward();
        // The passenger first looks along its jump and turns to the final facing in flight; a jump
        // straight up or down has no such direction and uses the facing throughout.
        glm::vec3 startDir = Flatten(landing - takeOff);
        if (glm::dot(startDir, startDir) < 0.0001f) startDir = face;

        BallisticFlight flight;
        flight.Unit = request.Unit;
        flight.Flying = flying;
        flight.UnitObject = request.UnitObject;
        flight.Target = request.Target;
        flight.TargetObject = request.TargetObject;
        flight.OnLanded = std::move(request.OnLanded);
        flight.FollowTarget = request.FollowTarget;
        flight.StartPos = flight.OriginPos = takeOff;
        flight.PrevTargetPos = flight.TargetWorld = landing;
        flight.StartDir = startDir;
        flight.FaceDir = face;
        flight.Duration = request.Duration;
        flight.Arc = request.ArcHeight;
        flight.RotFraction = request.RotationTimeFraction;
        _active.push_back(std::move(flight));
        ++_launched;
        return;
    }
    // Abandoned: the passenger is gone or has nowhere to land.
    if (flying && request.UnitObject) flying->OnBallisticCancelled(request.Unit->MyTransform().Position());
    // An abandoned jump calls the same callback as a landed one, so being called does not prove a
    // landing.
    if (request.OnLanded) {
        auto callback = std::move(request.OnLanded);
        callback(*request.Unit);
    }
}

void PassengerBallisticLauncher::MoveFlights(float dt) {
    if (_active.empty()) return;
    _finishedIndices.clear();
    for (size_t i = 0; i < _active.size(); ++i) {
        BallisticFlight& f = _active[i];
        if (!IsUnitAlive(f.Unit, f.UnitObject)) {
            _finishedIndices.push_back(i);
            continue;
        }
        if (f.FollowTarget) {
            // A followed target that is gone ends the flight at its last known position. A flight
            // that does not follow keeps the landing point taken at launch and needs no target any
            // more.
            if (!f.HasTarget()) {
                _finishedIndices.push_back(i);
                continue;
            }
            const glm::vec3 p = f.Target->Position();
            // Moving the start by the target's own movement carries the whole arc along with a
            // moving train. If the target moves 2 units, the passenger moves 2 as well, on top of
            // its progress.
            f.StartPos += p - f.PrevTargetPos;
            f.PrevTargetPos = f.TargetWorld = p;
        }
        f.Elapsed += dt;
        const float t = std::clamp(f.Elapsed / f.Duration, 0.0f, 1.0f);
        glm::vec3 position = f.StartPos + (f.TargetWorld - f.StartPos) * t;
        // The parabola is zero at both ends and peaks at exactly Arc for t = 0.5; at t = 0.25 it
        // gives 0.75 of Arc.
        position.y += f.Arc * 4.0f * t * (1.0f - t);
        f.Flying->ApplyBallisticPosition(position);
        // The turn is over after RotFraction of the flight: with 0.5 it is half done at t = 0.25
        // and complete at t = 0.5.
        const glm::vec3 dir = Slerp(f.StartDir, f.FaceDir, std::clamp(t / f.RotFraction, 0.0f, 1.0f));
        if (glm::dot(dir, dir) > 0.0001f) f.Flying->SetLookDirection(dir);
        if (t >= 1.0f) _finishedIndices.push_back(i);
    }
    // Finishing erases from the vector, so the highest index goes first. With 1 and 3 finished,
    // erasing 1 first would move flight 3 to index 2.
    for (size_t k = _finishedIndices.size(); k-- > 0;) FinishFlight(_finishedIndices[k]);
}

void PassengerBallisticLauncher::FinishFlight(size_t index) {
    // The flight leaves the list before anyone is notified, so a callback sees the unit as no
    // longer airborne and may queue its next jump.
    BallisticFlight flight = std::move(_active[index]);
    _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(index));
    if (IsUnitAlive(flight.Unit, flight.UnitObject)) {
        // Snaps to the exact end, which also covers flights completed early or left without a
        // target.
        flight.Flying->ApplyBallisticPosition(flight.TargetWorld);
        flight.Flying->SetLookDirection(flight.FaceDir);
        flight.Flying->OnBallisticLanded();
    }
    // A destroyed passenger is only told about through its callback, which knows what it held.
    if (flight.OnLanded && flight.Unit) flight.OnLanded(*flight.Unit);
}

void PassengerBallisticLauncher::CompleteImmediately(Units::IUnit& unit) {
    // Searches airborne flights only; a jump still in the queue stays there.
    for (size_t i = 0; i < _active.size(); ++i)
        if (_active[i].Unit == &unit) {
            FinishFlight(i);
            return;
        }
}

void PassengerBallisticLauncher::Cancel(Units::IUnit& unit) {
    for (size_t i = 0; i < _active.size(); ++i) {
        if (_active[i].Unit != &unit) continue;
        BallisticFlight flight = std::move(_active[i]);
        _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(i));
        // Goes back to the real take-off point, as StartPos may have drifted with the target. The
        // OnLanded callback is not called on a cancel.
        if (flight.UnitObject) flight.Flying->OnBallisticCancelled(flight.OriginPos);
        return;
    }
    // Not in the air, so the queue is filtered through the scratch list, which keeps the other
    // requests in their launch order.
    _queueScratch.clear();
    while (!_queue.empty()) {
        BallisticLaunchRequest request = std::move(_queue.front());
        _queue.pop_front();
        if (request.Unit == &unit) {
            if (auto* flying = request.UnitObject ? AsFlying(request.Unit) : nullptr)
                flying->OnBallisticCancelled(request.Unit->MyTransform().Position());
            continue;
        }
        _queueScratch.push_back(std::move(request));
    }
    for (auto& request : _queueScratch) _queue.push_back(std::move(request));
    _queueScratch.clear();
}

void PassengerBallisticLauncher::Dispose() {
    _queue.clear();
    _active.clear();
}

}  // namespace Game::Runtime::Gameplay::Stations
