#pragma once
// A helicopter on a flight route: its rotor always spins; each flight runs the route once from
// its start, and the next one takes off a while after it landed.
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Engine {
class SplineFollower;
}

namespace Game::Runtime::Gameplay::World {

class Helicopter final : public Engine::Component {
public:
    Engine::Transform* _rotor = nullptr;
    float _rotorSpeed = 720.0f;  // degrees per second
    Engine::SplineFollower* _follower = nullptr;
    float _runDelay = 10.0f;     // seconds on the ground between flights

    void RestartPath();

protected:
    void Start() override;
    void Update() override;

private:
    static Engine::Task<void> RestartAfterDelay(Engine::Handle<Helicopter> self, Engine::CancellationToken token);

    Engine::Subscription _endSubscription;
};

}  // namespace Game::Runtime::Gameplay::World
