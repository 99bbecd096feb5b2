#pragma once
// A boat that sails its water route from the start again each time it reaches the end, rocking
// gently as it goes.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Engine {
class SplineFollower;
}

namespace Game::Runtime::Gameplay::World {

class Boat final : public Engine::Component {
public:
    float _tiltAngle = 5.0f;
    float _tiltTime = 2.0f;
    Engine::Transform* _model = nullptr;
    Engine::SplineFollower* _follower = nullptr;

    float Roll() const;

protected:
    void Start() override;
    void Update() override;

private:
    void RestartPath();

    float _time = 0.0f;
    Engine::Subscription _endSubscription;
};

}  // namespace Game::Runtime::Gameplay::World
