#pragma once
// An animal of a location's world that walks a looping spline, alternating walks and pauses;
// AnimalController ticks it.
#include "frame/config/AnimalConfig.h"
#include "platform/core/Component.h"

namespace Engine {
class SplineComputer;
class SplineFollower;
}  // namespace Engine

namespace Game::Runtime::Gameplay::World::Animals {

enum class AnimalType : int32_t { Camel = 0 };

class BaseAnimal : public Engine::Component {
public:
    Data::Configs::AnimalConfig _config;

    virtual AnimalType Type() const = 0;
    virtual void OnUpdate() {}

    void Init(Engine::SplineComputer& spline);
    void Stop();
    void SetSpeed(float speed);
    void Move();
    float FollowSpeed() const;

protected:
    void Awake() override;

    Engine::SplineFollower* _engine = nullptr;
};

}  // namespace Game::Runtime::Gameplay::World::Animals
