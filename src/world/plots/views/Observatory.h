#pragma once
// An observatory: its satellite dish turns all the time; its sparkle shows once it is built.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Engine {
class GameObject;
}

namespace Game::Runtime::Gameplay::World {

class Building;

class Observatory final : public Engine::Component {
public:
    Building* _building = nullptr;
    Engine::Transform* _satellite = nullptr;
    Engine::GameObject* _particles = nullptr;
    float _satelliteRotationSpeed = 10.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Subscription _progressSubscription;
};

}  // namespace Game::Runtime::Gameplay::World
