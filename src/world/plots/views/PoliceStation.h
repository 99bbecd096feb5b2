#pragma once
// A police station: its helicopter appears on the roof, and starts its patrol flights, once the
// station is built.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Engine {
class GameObject;
}

namespace Game::Runtime::Gameplay::World {

class Building;

class PoliceStation final : public Engine::Component {
public:
    Building* _building = nullptr;
    Engine::GameObject* _helicopter = nullptr;

protected:
    void Awake() override;

private:
    Engine::Subscription _progressSubscription;
};

}  // namespace Game::Runtime::Gameplay::World
