#pragma once
// A power plant: its smoke rises from the chimneys once it is built.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Engine {
class GameObject;
}

namespace Game::Runtime::Gameplay::World {

class Building;

class PowerPlant final : public Engine::Component {
public:
    Building* _building = nullptr;
    Engine::GameObject* _particles = nullptr;

protected:
    void Awake() override;

private:
    Engine::Subscription _progressSubscription;
};

}  // namespace Game::Runtime::Gameplay::World
