#pragma once
// Builds the navigation mesh the passengers walk on from the walkable areas of a built world.
#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshBuilder.h"

namespace Game::Runtime::Gameplay::World {

class WorldNavigation {
public:
    // False, with one log line, when the world has no walkable ground; the old mesh then stays.
    static bool Build(Engine::GameObject& worldRoot);
    // The walkable areas of the world, as the build reads them (and its bake is named after).
    static Engine::NavMeshBuilder Areas(Engine::GameObject& worldRoot);
};

}  // namespace Game::Runtime::Gameplay::World
