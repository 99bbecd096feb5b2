#pragma once
// The moving decorations of a world: each cable car of the layout with its wheels, cable loop
// and cabins.
#include "world/build/WorldLayout.h"

namespace Engine {
class GameObject;
}

namespace Game::Runtime::Gameplay::World {

class DecorationsBuilder {
public:
    static constexpr float LoopRadius = 2.3f;
    static constexpr float CabinSpeed = 2.2f;

    static void Build(const WorldLayout& layout, Engine::GameObject& root, bool withMeshes);
};

}  // namespace Game::Runtime::Gameplay::World
