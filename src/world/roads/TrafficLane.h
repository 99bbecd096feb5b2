#pragma once
// One driving direction of a road spline: its cars in travel order (read as a ring on a closed
// road), the level crossings on it, and the per-frame step that keeps every car behind its leader
// and before a lowered barrier.
#include "platform/spline/SplineSample.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace Engine {
class SplineComputer;
}

namespace Game::Runtime::Gameplay::World {

class RailwayCrossingController;
class VehicleController;

class TrafficLane {
public:
    struct Crossing {
        RailwayCrossingController* controller = nullptr;
        double percent = 0.0;
    };

    static constexpr float CrossingBrakeDistance = 12.0f;
    static constexpr float StandingSpeedThreshold = 0.2f;
    static constexpr float CrossingClearanceZone = 3.0f;

    TrafficLane(const Engine::SplineComputer& spline, float length, float safeDistance, float stopDistance, bool reverse,
                glm::vec3 lateralOffset, std::vector<Crossing> crossings);

    const Engine::SplineComputer& Spline() const { return *_spline; }
    float SplineLength() const { return _splineLength; }
    float SafeDistance() const { return _safeDistance; }
    float StopDistance() const { return _stopDistance; }
    bool Reverse() const { return _reverse; }
    glm::vec3 LateralOffset() const { return _lateralOffset; }
    bool Looped() const;
    float MoveSign() const { return _reverse ? -1.0f : 1.0f; }
    const std::vector<VehicleController*>& Cars() const { return _cars; }
    const std::vector<Crossing>& Crossings() const { return _crossings; }

    void AddCar(VehicleController& car);
    void RemoveCar(VehicleController& car);
    void InsertSorted(VehicleController& car);
    void Tick(float dt);
    const Crossing* FindClosestCrossing(double carPercent) const;
    // The same answer for the car at its percent, kept on the car while no other crossing can
    // have come closer.
    const Crossing* ClosestCrossing(VehicleController& car) const;
    double WrapOrClamp(double percent) const;
    void UpdateTransform(VehicleController& car) const;
    // Whether the car stands held as the last step left it, with everything that step read
    // (its place, its speed, its leader, its closest crossing) reading the same again.
    bool StillStanding(const VehicleController& car, const VehicleController* leader, bool closed) const;
    bool IsPercentBetween(double target, double from, double to) const;

private:
    const Engine::SplineComputer* _spline;
    float _splineLength;
    float _safeDistance;
    float _stopDistance;
    bool _reverse;
    glm::vec3 _lateralOffset;
    std::vector<VehicleController*> _cars;
    std::vector<Crossing> _crossings;
    mutable Engine::SplineSample _sample;
};

}  // namespace Game::Runtime::Gameplay::World
