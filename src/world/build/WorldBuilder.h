#pragma once
// Turns a world layout into the location's scene hierarchy: the root with MapController and
// PathManager, the rail pieces joined by nodes and junction switches, the lines, the stations and
// markers along the rails, the exit and the way in, the stored rail graph and the scenery meshes.
#include "platform/core/GameObject.h"
#include "world/build/WorldLayout.h"

namespace Game::Runtime::Gameplay::World {

class WorldBuilder {
public:
    // Fills `root` (an empty object) with the location; bad references in the layout are logged
    // once each and left out.
    static void Build(const WorldLayout& layout, Engine::GameObject& root, bool withMeshes = true);
    // A new root object under `parent` with the location built into it.
    static Engine::GameObject& Create(const WorldLayout& layout, Engine::Transform* parent = nullptr,
                                      bool withMeshes = true);
};

}  // namespace Game::Runtime::Gameplay::World
