#pragma once
// Collects the walkable areas of a location (platforms, paths, plots) and builds the navigation
// mesh from them at load. Build() replaces the mesh the agents walk on.
//
// A location's mesh ships baked with the designer data: "navmesh/<key>.bin" under the assets,
// named after the walkable areas and settings it was built from and holding them in full, so a
// bake is taken only for exactly the areas it was made of (anything else is built afresh).
#include "platform/nav/NavMeshBuildSettings.h"

#include <glm/glm.hpp>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class NavMeshBuilder {
public:
    explicit NavMeshBuilder(NavMeshBuildSettings settings = {});

    // The top face of the box is walkable; yaw turns it about the vertical axis.
    void AddWalkableBox(const glm::vec3& center, const glm::vec3& size, float yawDegrees = 0.0f);
    // A convex outline in order (either winding); concave areas are given as several convex ones.
    void AddWalkablePolygon(std::span<const glm::vec3> outline);
    // Nothing inside the box is walkable (buildings standing on a walkable area).
    void AddObstacleBox(const glm::vec3& center, const glm::vec3& size);

    // False, with one log line, when nothing walkable was given or the build failed; the old mesh is
    // then left as it was.
    bool Build() const;
    // The same build on a worker thread: the mesh is adopted when the navigation is next asked
    // anything, so it answers exactly as after Build(). False (with one log line) when nothing
    // walkable was given; a failure found on the worker is logged when the mesh is adopted.
    // A baked mesh of these very areas is adopted at once instead, with no build at all.
    bool BuildInBackground() const;

    // The asset name a bake of these areas and settings goes by.
    std::string BakedName() const;
    // Builds at once and gives the bake's bytes (nothing is adopted); none, with one log line,
    // when the build fails or nothing walkable was given.
    std::optional<std::string> Bake() const;

    struct Obstacle {
        glm::vec3 Min, Max;
    };

private:
    std::string Inputs() const;
    bool AdoptBaked() const;
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);

    NavMeshBuildSettings _settings;
    std::vector<float> _vertices;
    std::vector<int> _triangles;
    std::vector<Obstacle> _obstacles;
};

}  // namespace Engine
