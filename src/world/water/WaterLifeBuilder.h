#pragma once
// Life on a world's rivers: piranhas by the banks that leap across, and a boat sailing each river
// up and down.
#include "world/build/WorldLayout.h"

namespace Engine {
class GameObject;
}

namespace Game::Runtime::Gameplay::World {

class WaterLifeBuilder {
public:
    // Wider water is sea: it gets boats but no fish crossing it.
    static constexpr float RiverWidth = 20.0f;
    static constexpr int PiranhasPerRiver = 3;

    static void Build(const WorldLayout& layout, Engine::GameObject& root, bool withMeshes);
};

}  // namespace Game::Runtime::Gameplay::World
