#pragma once
// Builds the navigation mesh the passengers walk on from the walkable areas of a built world.
#include "platform/core/GameObject.h"

namespace Game::Runtime::Gameplay::World {

class WorldNavigation {
public:
    // False, with one log line, when the world has no walkable ground; the old mesh then stays.
    static bool Build(Engine::GameObject& worldRoot);
};

}  // namespace Game::Runtime::Gameplay::World
