#pragma once
// The low-poly look of a location: ground, rails with sleepers swept along the splines, platforms
// with signs, dead ends, the depot, crossings, roads, trees and houses.
#include "platform/render/Mesh.h"
#include "platform/spline/SplineComputer.h"
#include "world/build/WorldLayout.h"

#include <string>

namespace Game::Runtime::Gameplay::World {

class WorldMeshes {
public:
    static Engine::Mesh Ground(const WorldLayout::Ground& ground);
    // In the spline object's own space.
    static Engine::Mesh Rails(const Engine::SplineComputer& spline, const WorldLayout::Ground& colors);
    static Engine::Mesh StationPlatform(float side, const glm::vec4& signColor);
    static Engine::Mesh DeadEnd();
    static Engine::Mesh Depot(float side);
    static Engine::Mesh Crossing();
    static Engine::Mesh Gate(bool exit);
    static Engine::Mesh Barrier();
    static Engine::Mesh Roads(const std::vector<WorldLayout::Road>& roads, const glm::vec4& color);
    static Engine::Mesh Scenery(const std::vector<WorldLayout::Tree>& trees, const std::vector<WorldLayout::House>& houses,
                                const glm::vec4& leaves);
};

}  // namespace Game::Runtime::Gameplay::World
