#pragma once
// The road traffic of a location: cars drive their lanes along the road splines of the world,
// keep their distance, stop before lowered barriers, and are replaced after the train knocked
// one out. Their number grows with the share of opened stations.
#include "frame/config/TrafficConfig.h"
#include "platform/async/Async.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "world/roads/TrafficLane.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {
class SplineComputer;
}

namespace Game::Runtime::Gameplay::World {

class ITrafficUnit;
class MapController;
class VehicleController;
class VehicleFactory;

class TrafficManager final : public Engine::Component {
public:
    struct TrafficPath {
        Engine::SplineComputer* spline = nullptr;
        bool doubleSide = false;
        glm::vec3 doubleSideOffset{0.0f};
        std::vector<TrafficLane::Crossing> crossings;
        float _length = 0.0f;
        float Length() const;
    };

    std::vector<TrafficPath> _trafficPaths;

    void InjectDependencies(Engine::Di::Container& container) override;
    void Construct(VehicleFactory* factory, const Data::Configs::TrafficConfig* config);
    void Init(MapController& map);
    MapController* Map() const { return _mapController; }

    int32_t TargetCountOnMap() const;
    bool IsCrossingOccupiedByCars(const glm::vec3& crossingPosition, float radius) const;
    const std::vector<std::unique_ptr<TrafficLane>>& Lanes() const { return _trafficLanes; }
    size_t UnitCount() const { return _units.size(); }
    // One frame of every lane (the frame update runs it).
    void TickLanes(float deltaTime);
    VehicleController* SpawnCar(double percent, TrafficLane& lane);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void InitLanes();
    void SpawnFirstCars(int32_t count);
    static Engine::Task<void> AddictiveSpawnProcessAsync(Engine::Handle<TrafficManager> self, Engine::CancellationToken token);
    VehicleController* GetCar();
    float GetRandomDelay() const;
    void OnVehicleDestroy(ITrafficUnit* unit);

    VehicleFactory* _vehicleFactory = nullptr;
    Data::Configs::TrafficConfig _config;
    MapController* _mapController = nullptr;
    std::vector<VehicleController*> _units;
    std::vector<std::unique_ptr<TrafficLane>> _trafficLanes;
    std::vector<std::pair<VehicleController*, Engine::Subscription>> _destroySubscriptions;
    bool _initialized = false;
};

}  // namespace Game::Runtime::Gameplay::World
