#pragma once
// Life on a world's rivers: piranhas by the banks that leap across (more often while the train
// passes where the line runs closest), and a boat sailing each river up and down.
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
    static constexpr float FishSpacing = 0.06f;  // share of the river's length between two fish
    // How near the train's cars must come to the line's closest point to the river.
    static constexpr float PiranhaTriggerReach = 40.0f;

    static void Build(const WorldLayout& layout, Engine::GameObject& root, bool withMeshes);
};

}  // namespace Game::Runtime::Gameplay::World
