#include "world/build/WorldNavigation.h"

#include "platform/core/Log.h"
#include "world/placeholders/WalkableArea.h"

#include <vector>

namespace Game::Runtime::Gameplay::World {
namespace {
Engine::NavMeshBuilder BuilderOf(const std::vector<WalkableArea*>& areas) {
    Engine::NavMeshBuilder builder;
    for (auto* area : areas) {
        const auto& t = area->transform();
        builder.AddWalkableBox(t.Position(), area->Size, t.EulerAngles().y);
    }
    return builder;
}
}  // namespace

bool WorldNavigation::Build(Engine::GameObject& worldRoot) {
    const auto areas = worldRoot.GetComponentsInChildren<WalkableArea>(true);
    if (areas.empty()) {
        Engine::Log::Warning("[WorldNavigation] {} has no walkable ground; passengers cannot walk", worldRoot.Name());
        return false;
    }
    // Taken from the bake shipped with the world, or built on a worker thread while the start goes
    // on (the first walker waits for it).
    return BuilderOf(areas).BuildInBackground();
}

Engine::NavMeshBuilder WorldNavigation::Areas(Engine::GameObject& worldRoot) {
    return BuilderOf(worldRoot.GetComponentsInChildren<WalkableArea>(true));
}

}  // namespace Game::Runtime::Gameplay::World
