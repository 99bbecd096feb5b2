#pragma once
// A pizzeria: once it is built, smoke rises from its oven and the pizza on its roof is eaten
// slice by slice, then served whole again, for ever.
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Game::Runtime::Gameplay::World {

class Building;

class Pizzeria final : public Engine::Component {
public:
    Building* _building = nullptr;
    Engine::GameObject* _piecesParent = nullptr;
    std::vector<Engine::Transform*> _pieces;
    Engine::GameObject* _pizzaWhole = nullptr;
    Engine::GameObject* _smoke = nullptr;

    bool IsEating() const { return _eating; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnProgress(Building& building);
    static Engine::Task<void> EatPizza(Engine::Handle<Pizzeria> self, Engine::CancellationToken token);

    Engine::Subscription _progressSubscription;
    bool _eating = false;
};

}  // namespace Game::Runtime::Gameplay::World
