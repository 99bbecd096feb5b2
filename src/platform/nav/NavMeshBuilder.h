#pragma once
// Collects the walkable areas of a location (platforms, paths, plots) and builds the navigation
// mesh from them at load. Build() replaces the mesh the agents walk on.
#include "platform/nav/NavMeshBuildSettings.h"

#include <glm/glm.hpp>

#include <span>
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
    bool BuildInBackground() const;

    struct Obstacle {
        glm::vec3 Min, Max;
    };

private:
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);

    NavMeshBuildSettings _settings;
    std::vector<float> _vertices;
    std::vector<int> _triangles;
    std::vector<Obstacle> _obstacles;
};

}  // namespace Engine
