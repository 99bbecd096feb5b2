#pragma once
// The road traffic of a world template: one closed driving loop per road (out on one lane, round
// a turning circle at each end, back on the other), its level crossings by percent, and the
// TrafficManager that drives the cars.
#include "world/build/WorldLayout.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Game::Runtime::Gameplay::World {

class RailwayCrossingController;

class TrafficBuilder {
public:
    static constexpr float LaneOffset = 1.75f;
    static constexpr float TurnRadius = 4.5f;

    // `crossings` holds the built crossing of each layout crossing (null where none was built).
    static void Build(const WorldLayout& layout, Engine::GameObject& root,
                      const std::vector<RailwayCrossingController*>& crossings, bool withMeshes);
    // The loop's points for a road from `start` to `end`.
    static std::vector<glm::vec3> LoopPoints(const glm::vec3& start, const glm::vec3& end);
};

}  // namespace Game::Runtime::Gameplay::World
