#pragma once
// A stadium: the match on its pitch (the football object) starts once the stadium is built.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Engine {
class GameObject;
}

namespace Game::Runtime::Gameplay::World {

class Building;

class Stadium final : public Engine::Component {
public:
    Building* _building = nullptr;
    Engine::GameObject* _football = nullptr;

protected:
    void Awake() override;

private:
    Engine::Subscription _progressSubscription;
};

}  // namespace Game::Runtime::Gameplay::World
