#pragma once
// The low-poly look of a location: ground, rails with sleepers swept along the splines, platforms
// with shelters and signs, dead ends, the engine shed of the depot, crossings, roads, trees and
// houses. Every builder returns one merged mesh, so each piece of the world is one draw.
#include "platform/render/Mesh.h"
#include "platform/spline/SplineComputer.h"
#include "world/build/WorldLayout.h"

#include <string>

namespace Game::Runtime::Gameplay::World {

class WorldMeshes {
public:
    // Heights above the rail line: the stones, the sleepers' tops and the rails' tops.
    static constexpr float BallastTop = 0.18f;
    static constexpr float SleeperTop = 0.24f;
    static constexpr float RailTop = 0.36f;
    // The engine shed: outer width and length, wall height, and the door arch at both ends.
    static constexpr float DepotWidth = 6.6f;
    static constexpr float DepotLength = 10.0f;
    static constexpr float DepotWall = 4.6f;
    static constexpr float DepotDoorWidth = 3.6f;
    static constexpr float DepotDoorHeight = 4.0f;

    static Engine::Mesh Ground(const WorldLayout::Ground& ground);
    // In the spline object's own space.
    static Engine::Mesh Rails(const Engine::SplineComputer& spline, const WorldLayout::Ground& colors);
    static Engine::Mesh StationPlatform(float side, const glm::vec4& signColor);
    // Where a station not bought yet will stand: a fenced site with building material and the
    // board that names it, on the platform's ground.
    static Engine::Mesh StationBuildingSite(float side);
    // The top of the name board (and of the site's board), in the station's space.
    static glm::vec3 StationSignTop(float side);
    static Engine::Mesh DeadEnd();
    static Engine::Mesh Depot(float side);
    static Engine::Mesh Crossing();
    static Engine::Mesh Gate(bool exit);
    // An open gate's dress, in the gate's space: a flag mast this far to either side of its middle,
    // the flags flying away from the arch, and bunting strung between the mast tops.
    static constexpr float GateMastOffset = 5.8f;
    static constexpr float GateMastHeight = 10.0f;
    static Engine::Mesh GateDress(bool exit);
    static Engine::Mesh Barrier();
    static Engine::Mesh Roads(const std::vector<WorldLayout::Road>& roads, const glm::vec4& color);
    // Sand-coloured leaves grow cacti and flat-roofed houses instead of trees and pitched roofs.
    static Engine::Mesh Scenery(const std::vector<WorldLayout::Tree>& trees, const std::vector<WorldLayout::House>& houses,
                                const glm::vec4& leaves);
};

}  // namespace Game::Runtime::Gameplay::World
