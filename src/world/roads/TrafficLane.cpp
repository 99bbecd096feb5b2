/*
 * Drives the cars of one lane along a spline, each by the car ahead and the closest level
 * crossing. The car list is kept in driving order, so a car's leader is the next entry, and on a
 * closed lane the last car follows the first. Each tick picks a wanted speed, moves the real speed
 * towards it, advances the percent and places the car. Results are cached on the car and tagged
 * with the lane, which lets standing cars skip the work until something they read changes.
 */
#include "world/roads/TrafficLane.h"

#include "platform/core/SameBits.h"
#include "platform/core/Transform.h"
#include "platform/spline/SplineComputer.h"
#include "world/crossings/RailwayCrossingController.h"
#include "world/vehicles/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Runtime::Gameplay::World {

// The spline is held by pointer and must outlive the lane.
TrafficLane::TrafficLane(const Engine::SplineComputer& spline, float length, float safeDistance, float stopDistance,
                         bool reverse, glm::vec3 lateralOffset, std::vector<Crossing> crossings)
    : _spline(&spline),
      _splineLength(length),
      _safeDistance(safeDistance),
      _stopDistance(stopDistance),
      _reverse(reverse),
      _lateralOffset(lateralOffset),
      _crossings(std::move(crossings)) {}

bool TrafficLane::Looped() const { return _spline->IsClosed(); }

// The car's Percent must be set beforehand, as it decides the place in the list.
void TrafficLane::AddCar(VehicleController& car) {
    car.Lane = this;
    car.Pose = {};  // a lane made later at this one's address must not take it for placed
    car.Closest = {};
    car.Standing = {};
    InsertSorted(car);
}

// Only caches tagged with this lane are cleared; those already filled by another lane stay.
void TrafficLane::RemoveCar(VehicleController& car) {
    _cars.erase(std::remove(_cars.begin(), _cars.end(), &car), _cars.end());
    if (car.Pose.lane == this) car.Pose = {};
    if (car.Closest.lane == this) car.Closest = {};
    if (car.Standing.lane == this) car.Standing = {};
}

// Looks for the neighbours p and c that the car fits between, starting with the pair across the
// seam (last and first). On a closed forward lane with cars at 0.2 and 0.6, 0.4 goes between them,
// while 0.9 fits the seam and goes to the front: its leader is then 0.2, and 0.6 as the last entry
// follows it. A reverse lane runs the same test on falling percents.
void TrafficLane::InsertSorted(VehicleController& car) {
    const double x = car.Percent;
    if (_cars.empty()) {
        _cars.push_back(&car);
        return;
    }
    double p = _cars.back()->Percent;
    for (size_t i = 0; i < _cars.size(); ++i) {
        const double c = _cars[i]->Percent;
        bool here;
        if (!_reverse)
            here = p < c ? (p < x && x < c) : (x > p || x < c);
        else
            here = p > c ? (c < x && x < p) : (x < p || x > c);
        if (here) {
            _cars.insert(_cars.begin() + static_cast<std::ptrdiff_t>(i), &car);
            return;
        }
        p = c;
    }
    _cars.push_back(&car);
}

const TrafficLane::Crossing* TrafficLane::FindClosestCrossing(double carPercent) const {
    const Crossing* best = nullptr;
    double bestDistance = std::numeric_limits<double>::max();
    const bool closed = Looped();
    for (auto& crossing : _crossings) {
        double d = std::abs(carPercent - crossing.percent);
        // On a loop the shorter way round counts: 0.95 and 0.05 are 0.1 apart, not 0.9.
        if (closed && d > 0.5) d = 1.0 - d;
        if (d < bestDistance) {
            bestDistance = d;
            best = &crossing;
        }
    }
    return best;
}

const TrafficLane::Crossing* TrafficLane::ClosestCrossing(VehicleController& car) const {
    VehicleController::CrossingPick& pick = car.Closest;
    const bool closed = Looped();
    const double x = car.Percent;
    // The difference is not taken round the loop, so a car crossing the seam at worst triggers a
    // fresh search.
    if (pick.lane == this && pick.looped == closed && std::abs(x - pick.percent) < pick.reach)
        return pick.index < 0 ? nullptr : &_crossings[static_cast<size_t>(pick.index)];
    // The distance to every crossing changes by no more than the car moves, so the closest one
    // stays the closest while the car keeps within half the lead it has over the runner-up.
    const Crossing* best = FindClosestCrossing(x);
    double bestDistance = std::numeric_limits<double>::infinity();
    double second = std::numeric_limits<double>::infinity();
    for (auto& crossing : _crossings) {
        double d = std::abs(x - crossing.percent);
        if (closed && d > 0.5) d = 1.0 - d;
        if (&crossing == best)
            bestDistance = d;
        else
            second = std::min(second, d);
    }
    pick.lane = this;
    pick.looped = closed;
    pick.percent = x;
    pick.index = best ? static_cast<int>(best - _crossings.data()) : -1;
    // With crossings at 0.2 and 0.6 and a car at 0.3, the distances are 0.1 and 0.3, so the pick
    // holds for moves under 0.1; at 0.4 the two would tie. The tiny margin covers rounding. A lone
    // crossing holds for good, and a tie gives reach 0, which forces a search each time.
    if (!best)
        pick.reach = _crossings.empty() ? std::numeric_limits<double>::infinity() : 0.0;
    else if (std::isinf(second))
        pick.reach = std::numeric_limits<double>::infinity();
    else
        pick.reach = std::max(0.0, (second - bestDistance) / 2.0 - 1e-12);
    return best;
}

double TrafficLane::WrapOrClamp(double percent) const {
    if (Looped()) {
        // Corrects by one lap at most, so a step must stay shorter than the loop. The second test
        // has to follow the first: 0 becomes 1 and then 0 again, which keeps the result below 1.
        if (percent <= 0.0) percent += 1.0;
        if (percent >= 1.0) percent -= 1.0;
        return percent;
    }
    return std::clamp(percent, 0.0, 1.0);
}

bool TrafficLane::IsPercentBetween(double target, double from, double to) const {
    if (!_reverse) return from < to ? (from < target && target < to) : (target > from || target < to);
    return from > to ? (to < target && target < from) : (target < from || target > to);
}

void TrafficLane::UpdateTransform(VehicleController& car) const {
    auto& t = car.transform();
    VehicleController::LanePose& placed = car.Pose;
    const bool known = placed.lane == this;
    // A car waiting at a barrier or in a queue keeps the place it was given, unless something
    // else may have moved it since; then it is put again, which leaves a car that is still in its
    // place as it is.
    if (known && placed.percent == car.Percent && placed.version == t.WorldVersion()) return;
    // The cursor was left by the last evaluation on another spline, so it is dropped with the rest
    // of the pose.
    if (!known) placed = {};
    _spline->Evaluate(car.Percent, _sample, placed.cursor);
    glm::vec3 forward = _reverse ? -_sample.forward : _sample.forward;
    // A sample without a usable direction leaves the car facing as it does now.
    if (glm::dot(forward, forward) < 0.000001f) forward = t.Forward();
    // The sample's right side belongs to the spline's direction, so x is flipped for a car driving
    // against it to keep its own side.
    const float x = _reverse ? -_lateralOffset.x : _lateralOffset.x;
    const glm::vec3 position = _sample.position + _sample.right * x + _sample.up * _lateralOffset.y +
                               _sample.forward * _lateralOffset.z;
    t.SetPositionAndRotation(position, placed.look.GetAlong(forward, _sample.up));
    placed.lane = this;
    placed.percent = car.Percent;
    // Read after the pose: a position read since the last change is what makes the next change
    // hand out a new world version.
    static_cast<void>(t.Position());
    placed.version = t.WorldVersion();
}

bool TrafficLane::StillStanding(const VehicleController& car, const VehicleController* leader, bool closed) const {
    const VehicleController::StandingRead& read = car.Standing;
    // The leader is compared by address before it is used, so a remembered car that is no longer
    // the leader is never read.
    if (read.lane != this || read.looped != closed || read.leader != leader) return false;
    // Where the lane put it, so that putting it again would leave it as it is.
    const VehicleController::LanePose& placed = car.Pose;
    if (placed.lane != this || placed.percent != car.Percent || placed.version != car.transform().WorldVersion())
        return false;
    if (!Engine::SameBits(read.percent, car.Percent) || !Engine::SameBits(read.speed, car.Speed) ||
        !Engine::SameBits(read.desiredSpeed, car.DesiredSpeed()))
        return false;
    if (leader && (read.leaderVersion != leader->transform().WorldVersion() ||
                   !Engine::SameBits(read.leaderSpeed, leader->Speed) || !Engine::SameBits(read.leaderPercent, leader->Percent)))
        return false;
    if (const RailwayCrossingController* crossing = read.crossing)
        return read.crossingVersion == crossing->transform().WorldVersion() &&
               read.crossingState == static_cast<int>(crossing->MyState());
    return true;
}

void TrafficLane::Tick(float dt) {
    constexpr float Far = std::numeric_limits<float>::max();
    const size_t count = _cars.size();
    const bool closed = Looped();
    // Placing a car moves nothing but that car, so the next car's position read as this one's
    // leader is still its position when its own turn comes.
    const VehicleController* known = nullptr;
    glm::vec3 knownPosition{0.0f};
    // A list that shrinks during the pass is not read past its end.
    for (size_t i = 0; i < count && i < _cars.size(); ++i) {
        VehicleController& car = *_cars[i];
        if (!car.IsActive()) continue;
        // An open lane's last car and a lone car have no leader.
        VehicleController* leader = i + 1 < _cars.size() ? _cars[i + 1] : (closed && _cars.size() > 1 ? _cars.front() : nullptr);
        VehicleController* const ahead = leader != &car ? leader : nullptr;
        // A car held standing by what it read last frame stays held while that all reads the
        // same: the wanted speed is the same zero it has (for any step of time).
        if (dt >= 0.0f && StillStanding(car, ahead, closed)) {
            // Repeats what the full step would set; -1 means that step left the collider alone.
            if (car.Standing.collider >= 0) car.SetTriggerColliderActive(car.Standing.collider == 1);
            known = nullptr;
            continue;
        }
        const float speedBefore = car.Speed;
        const glm::vec3 position = known == &car ? knownPosition : car.transform().Position();
        const uint64_t ownVersion = car.transform().WorldVersion();
        known = nullptr;
        glm::vec3 leaderPosition{0.0f};
        uint64_t leaderVersion = 0;
        float gap = Far;
        float leaderSpeed = 0.0f;
        if (ahead) {
            leaderPosition = leader->transform().Position();
            leaderVersion = leader->transform().WorldVersion();
            if (i + 1 < _cars.size()) {
                known = leader;
                knownPosition = leaderPosition;
            }
            // Straight-line distance between the two positions less one car length, so about
            // bumper to bumper; it goes negative when cars overlap.
            gap = glm::distance(position, leaderPosition) - VehicleController::Length;
            leaderSpeed = leader->Speed;
        }

        float crossingDistance = Far;
        bool mustStop = false;
        const RailwayCrossingController* crossingController = nullptr;
        uint64_t crossingVersion = 0;
        int collider = -1;
        if (const Crossing* crossing = ClosestCrossing(car); crossing && crossing->controller) {
            const glm::vec3 at = crossing->controller->MyPosition();
            crossingController = crossing->controller;
            crossingVersion = crossingController->transform().WorldVersion();
            crossingDistance = glm::distance(position, at) - VehicleController::Length / 2.0f;
            const bool passed = _reverse ? car.Percent < crossing->percent : car.Percent > crossing->percent;
            if (crossingDistance >= CrossingBrakeDistance) {
                car.SetTriggerColliderActive(false);
                collider = 0;
            } else if (!passed) {
                // Once past the crossing neither branch runs, so the collider keeps its state
                // until the car is CrossingBrakeDistance away.
                car.SetTriggerColliderActive(true);
                collider = 1;
                // A car this close and still moving drives on even if the barrier closes, instead
                // of halting at the rails; one already standing here waits.
                if (crossingDistance < CrossingClearanceZone && car.Speed > StandingSpeedThreshold) {
                    mustStop = false;
                } else {
                    bool leaderBlocks = false;
                    if (ahead) {
                        const bool leaderPassed =
                            _reverse ? leader->Percent < crossing->percent : leader->Percent > crossing->percent;
                        const float leaderDistance =
                            glm::distance(leaderPosition, at) - VehicleController::Length / 2.0f;
                        // The leader stands just beyond the crossing, so there may be no room
                        // behind it: wait before the rails, not on them.
                        leaderBlocks = leaderPassed && leaderDistance < CrossingBrakeDistance &&
                                       leader->Speed < StandingSpeedThreshold;
                    }
                    mustStop = crossing->controller->MyState() == RailwayCrossingState::CLOSE || leaderBlocks;
                }
            }
        }

        float target = car.DesiredSpeed();
        float d, safe, follow;
        // The barrier counts only when it is nearer than the leader. Its follow speed of 0 makes
        // the target 0 at once, and Braking alone sets how fast the car slows.
        if (mustStop && crossingDistance < gap && crossingDistance < CrossingBrakeDistance) {
            d = crossingDistance;
            safe = CrossingBrakeDistance;
            follow = 0.0f;
        } else {
            d = gap;
            safe = _safeDistance;
            follow = leaderSpeed;
        }
        d = std::max(d, 0.0f);
        if (d < safe) {
            // Scales the leader's speed by the room left. With stop 2, safe 10 and a leader at
            // speed 8, a distance of 6 gives t = 0.5 and a target of at most 4; at 2 or less it is
            // 0.
            const float t = _stopDistance == safe ? 0.0f : std::clamp((d - _stopDistance) / (safe - _stopDistance), 0.0f, 1.0f);
            target = std::min(target, follow * t);
        }

        const float rate = target > car.Speed ? VehicleController::Acceleration : VehicleController::Braking;
        const float step = rate * dt;
        // Landing exactly on the target matters: the standing record below needs a speed of
        // exactly 0, which steps alone could keep overshooting.
        if (std::abs(target - car.Speed) <= step)
            car.Speed = target;
        else
            car.Speed += target > car.Speed ? step : -step;

        // Speed is in world units and percent a share of the length: 10 for 0.1 s on a lane of 200
        // moves the car by 0.005.
        if (car.Speed != 0.0f && dt > 0.0f && _splineLength > 0.0f)
            car.Percent = WrapOrClamp(car.Percent + MoveSign() * car.Speed * dt / _splineLength);
        UpdateTransform(car);

        // Standing, held at the very speed it had, and still where it was read (not put back on
        // the lane by this step): the same reads next frame give the same step.
        VehicleController::StandingRead& read = car.Standing;
        if (car.Speed == 0.0f && Engine::SameBits(car.Speed, speedBefore) && Engine::SameBits(target, car.Speed) &&
            car.transform().WorldVersion() == ownVersion) {
            read.lane = this;
            read.looped = closed;
            read.percent = car.Percent;
            read.speed = car.Speed;
            read.desiredSpeed = car.DesiredSpeed();
            read.leader = ahead;
            // The version read before the step is stored, so a later move of the leader shows up
            // as a difference.
            read.leaderVersion = leaderVersion;
            read.leaderSpeed = ahead ? leader->Speed : 0.0f;
            read.leaderPercent = ahead ? leader->Percent : 0.0;
            read.crossing = crossingController;
            read.crossingVersion = crossingVersion;
            read.crossingState = crossingController ? static_cast<int>(crossingController->MyState()) : 0;
            read.collider = collider;
        } else {
            // Voids the record, so the next tick works this car out in full.
            read.lane = nullptr;
        }
    }
}

}  // namespace Game::Runtime::Gameplay::World
