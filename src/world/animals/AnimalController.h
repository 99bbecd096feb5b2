#pragma once
// Ticks the animals of a world, in order.
#include "platform/core/Component.h"

#include <vector>

namespace Game::Runtime::Gameplay::World::Animals {

class BaseAnimal;

class AnimalController final : public Engine::Component {
public:
    std::vector<BaseAnimal*> _animals;

protected:
    void Update() override;
};

}  // namespace Game::Runtime::Gameplay::World::Animals
