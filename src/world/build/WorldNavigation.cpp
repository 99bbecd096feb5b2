#include "world/build/WorldNavigation.h"

#include "platform/core/Log.h"
#include "world/placeholders/WalkableArea.h"

namespace Game::Runtime::Gameplay::World {

bool WorldNavigation::Build(Engine::GameObject& worldRoot) {
    const auto areas = worldRoot.GetComponentsInChildren<WalkableArea>(true);
    if (areas.empty()) {
        Engine::Log::Warning("[WorldNavigation] {} has no walkable ground; passengers cannot walk", worldRoot.Name());
        return false;
    }
    // Taken from the bake shipped with the world, or built on a worker thread while the start goes
    // on (the first walker waits for it).
    return Areas(worldRoot).BuildInBackground();
}

Engine::NavMeshBuilder WorldNavigation::Areas(Engine::GameObject& worldRoot) {
    Engine::NavMeshBuilder builder;
    for (auto* area : worldRoot.GetComponentsInChildren<WalkableArea>(true)) {
        const auto& t = area->transform();
        builder.AddWalkableBox(t.Position(), area->Size, t.EulerAngles().y);
    }
    return builder;
}

}  // namespace Game::Runtime::Gameplay::World
