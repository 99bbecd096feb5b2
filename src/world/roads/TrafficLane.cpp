#include "world/roads/TrafficLane.h"

#include "platform/core/Transform.h"
#include "platform/spline/SplineComputer.h"
#include "world/crossings/RailwayCrossingController.h"
#include "world/vehicles/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Runtime::Gameplay::World {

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

void TrafficLane::AddCar(VehicleController& car) {
    car.Lane = this;
    car.Pose = {};  // a lane made later at this one's address must not take it for placed
    InsertSorted(car);
}

void TrafficLane::RemoveCar(VehicleController& car) {
    _cars.erase(std::remove(_cars.begin(), _cars.end(), &car), _cars.end());
    if (car.Pose.lane == this) car.Pose = {};
}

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
        if (closed && d > 0.5) d = 1.0 - d;
        if (d < bestDistance) {
            bestDistance = d;
            best = &crossing;
        }
    }
    return best;
}

double TrafficLane::WrapOrClamp(double percent) const {
    if (Looped()) {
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
    // else has moved it since.
    if (known && placed.percent == car.Percent &&
        (placed.version == t.WorldVersion() || (placed.position == t.Position() && placed.rotation == t.Rotation())))
        return;
    if (!known) placed = {};
    _spline->Evaluate(car.Percent, _sample, placed.cursor);
    glm::vec3 forward = _reverse ? -_sample.forward : _sample.forward;
    if (glm::dot(forward, forward) < 0.000001f) forward = t.Forward();
    const float x = _reverse ? -_lateralOffset.x : _lateralOffset.x;
    const glm::vec3 position = _sample.position + _sample.right * x + _sample.up * _lateralOffset.y +
                               _sample.forward * _lateralOffset.z;
    t.SetPositionAndRotation(position, placed.look.Get(glm::normalize(forward), _sample.up));
    placed.lane = this;
    placed.percent = car.Percent;
    placed.position = t.Position();
    placed.rotation = t.Rotation();
    placed.version = t.WorldVersion();  // read after the pose, which brings the matrix up to date
}

void TrafficLane::Tick(float dt) {
    constexpr float Far = std::numeric_limits<float>::max();
    const size_t count = _cars.size();
    const bool closed = Looped();
    for (size_t i = 0; i < count && i < _cars.size(); ++i) {
        VehicleController& car = *_cars[i];
        if (!car.IsActive()) continue;
        VehicleController* leader = i + 1 < _cars.size() ? _cars[i + 1] : (closed && _cars.size() > 1 ? _cars.front() : nullptr);
        const glm::vec3 position = car.transform().Position();
        float gap = Far;
        float leaderSpeed = 0.0f;
        if (leader && leader != &car) {
            gap = glm::distance(position, leader->transform().Position()) - VehicleController::Length;
            leaderSpeed = leader->Speed;
        }

        float crossingDistance = Far;
        bool mustStop = false;
        if (const Crossing* crossing = FindClosestCrossing(car.Percent); crossing && crossing->controller) {
            const glm::vec3 at = crossing->controller->MyPosition();
            crossingDistance = glm::distance(position, at) - VehicleController::Length / 2.0f;
            const bool passed = _reverse ? car.Percent < crossing->percent : car.Percent > crossing->percent;
            if (crossingDistance >= CrossingBrakeDistance) {
                car.SetTriggerColliderActive(false);
            } else if (!passed) {
                car.SetTriggerColliderActive(true);
                if (crossingDistance < CrossingClearanceZone && car.Speed > StandingSpeedThreshold) {
                    mustStop = false;
                } else {
                    bool leaderBlocks = false;
                    if (leader && leader != &car) {
                        const bool leaderPassed =
                            _reverse ? leader->Percent < crossing->percent : leader->Percent > crossing->percent;
                        const float leaderDistance =
                            glm::distance(leader->transform().Position(), at) - VehicleController::Length / 2.0f;
                        leaderBlocks = leaderPassed && leaderDistance < CrossingBrakeDistance &&
                                       leader->Speed < StandingSpeedThreshold;
                    }
                    mustStop = crossing->controller->MyState() == RailwayCrossingState::CLOSE || leaderBlocks;
                }
            }
        }

        float target = car.DesiredSpeed();
        float d, safe, follow;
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
            const float t = _stopDistance == safe ? 0.0f : std::clamp((d - _stopDistance) / (safe - _stopDistance), 0.0f, 1.0f);
            target = std::min(target, follow * t);
        }

        const float rate = target > car.Speed ? VehicleController::Acceleration : VehicleController::Braking;
        const float step = rate * dt;
        if (std::abs(target - car.Speed) <= step)
            car.Speed = target;
        else
            car.Speed += target > car.Speed ? step : -step;

        if (car.Speed != 0.0f && dt > 0.0f && _splineLength > 0.0f)
            car.Percent = WrapOrClamp(car.Percent + MoveSign() * car.Speed * dt / _splineLength);
        UpdateTransform(car);
    }
}

}  // namespace Game::Runtime::Gameplay::World
