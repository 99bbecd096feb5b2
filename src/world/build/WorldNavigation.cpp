#include "world/build/WorldNavigation.h"

#include "platform/core/Log.h"
#include "platform/nav/NavMeshBuilder.h"
#include "world/placeholders/WalkableArea.h"

namespace Game::Runtime::Gameplay::World {

bool WorldNavigation::Build(Engine::GameObject& worldRoot) {
    const auto areas = worldRoot.GetComponentsInChildren<WalkableArea>(true);
    if (areas.empty()) {
        Engine::Log::Warning("[WorldNavigation] {} has no walkable ground; passengers cannot walk", worldRoot.Name());
        return false;
    }
    Engine::NavMeshBuilder builder;
    for (auto* area : areas) {
        const auto& t = area->transform();
        builder.AddWalkableBox(t.Position(), area->Size, t.EulerAngles().y);
    }
    // Built on a worker thread while the start goes on; the first walker waits for it.
    return builder.BuildInBackground();
}

}  // namespace Game::Runtime::Gameplay::World
