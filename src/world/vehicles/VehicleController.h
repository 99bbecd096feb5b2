#pragma once
// A car or lorry of the road traffic. It leaves its pool for a lane, wears a look the location
// allows, and when the train runs into it (the locomotive or any of its cars; its collider is on
// only near a level crossing) it tells the train, leaves traffic at once, is thrown off by
// physics, sinks into the ground and goes back to its pool.
#include <vector>
#include "frame/config/VehicleConfig.h"
#include "platform/async/Async.h"
#include "platform/core/Component.h"
#include "platform/physics/ITriggerListener.h"
#include "platform/spline/LookRotationCache.h"
#include "shared/pools/IPoolableItem.h"
#include "world/vehicles/ITrafficUnit.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>

namespace Engine {
class BoxCollider;
class Rigidbody;
}  // namespace Engine

namespace Game::Runtime::Gameplay::World {

class RailwayCrossingController;
class TrafficLane;
class VehicleView;
class VehiclePart;

class VehicleController final : public Engine::Component,
                                public ITrafficUnit,
                                public Services::ObjectPool::IPoolableItem<VehicleController>,
                                public Engine::ITriggerListener {
public:
    static constexpr float Length = 5.0f;
    static constexpr float Acceleration = 20.0f;
    static constexpr float Braking = 20.0f;
    static constexpr float BodyMass = 1500.0f;

    Data::Configs::VehicleConfig _config;

    TrafficLane* Lane = nullptr;
    double Percent = 0.0;
    float Speed = 0.0f;
    // Where a lane last put the car, kept by that lane: a car that stands where it was put is not
    // placed again. Forgotten when the car leaves the lane.
    struct LanePose {
        const TrafficLane* lane = nullptr;  // the lane that put it; null: not placed
        double percent = 0.0;
        uint64_t version = 0;  // the car's world version once placed: unchanged, nothing moved it
        Engine::LookRotationCache look;
        size_t cursor = 0;  // the car's place in its road's arc-length table
    };
    LanePose Pose;
    // The level crossing a lane last found closest to the car, and how far (in percent) the car
    // may drive from where it was asked before another crossing could be the closer one. Kept by
    // that lane; forgotten when the car joins a lane.
    struct CrossingPick {
        const TrafficLane* lane = nullptr;  // the lane that picked; null: nothing kept
        bool looped = false;                // the road's shape when it picked
        double percent = 0.0;
        double reach = 0.0;  // zero: the pick is asked again next time
        int index = -1;      // into the lane's crossings; -1: it has none
    };
    CrossingPick Closest;
    // What a lane's step read for a car it held standing (no speed, none wanted): while all of it
    // reads the same again the step would change nothing but set the collider as it did. Kept by
    // that lane; forgotten when the car joins or leaves a lane.
    struct StandingRead {
        const TrafficLane* lane = nullptr;  // the lane that held it; null: nothing kept
        bool looped = false;
        double percent = 0.0;
        float speed = 0.0f;
        float desiredSpeed = 0.0f;
        const VehicleController* leader = nullptr;
        uint64_t leaderVersion = 0;
        float leaderSpeed = 0.0f;
        double leaderPercent = 0.0;
        const RailwayCrossingController* crossing = nullptr;  // the closest crossing's; null: none
        uint64_t crossingVersion = 0;
        int crossingState = 0;
        int collider = -1;  // what the step set the collider to; -1: left it alone
    };
    StandingRead Standing;

    float DesiredSpeed() const { return _config.Engine.Speed; }
    bool IsActive() const { return _isAlive; }

    // ---- ITrafficUnit ----
    VehicleState MyState() const override { return _state; }
    Engine::Transform& MyTransform() override { return transform(); }
    Engine::Event<ITrafficUnit*>& DestroyEvent() override { return _destroyEvent; }
    void Init(Data::VehiclesType mask) override;

    // Taken from the pool: not driving, no collider, no body.
    void PreInit();
    void SetState(VehicleState state) { _state = state; }
    void SetTriggerColliderActive(bool active);
    bool IsTriggerColliderActive() const;
    // The train hit the vehicle at that point.
    void SetDamage(const glm::vec3& contactPoint);
    void SetActivePhysicsBody(bool active);
    Engine::Rigidbody* Body() const { return _rb; }
    void Reclaim();

    // ---- Pool ----
    void SetPool(Services::ObjectPool::IPool<VehicleController>& pool) override { _pool = &pool; }
    // The pool is gone (its factory was disposed): a vehicle still out is destroyed on reclaim.
    void ForgetPool() { _pool = nullptr; }

    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    void Awake() override;

private:
    static Engine::Task<void> PushAsync(Engine::Handle<VehicleController> self, glm::vec3 contactPoint,
                                        Engine::CancellationToken token);

    VehicleView* _view = nullptr;
    std::vector<VehiclePart*> _parts;
    Engine::BoxCollider* _collider = nullptr;
    Engine::Rigidbody* _rb = nullptr;
    Services::ObjectPool::IPool<VehicleController>* _pool = nullptr;
    VehicleState _state = VehicleState::NONE;
    bool _isAlive = false;
    Engine::Event<ITrafficUnit*> _destroyEvent;
};

}  // namespace Game::Runtime::Gameplay::World
