#pragma once

namespace Engine {

// How finely the walkable areas are sampled and which agent the mesh is cut for: the mesh keeps
// AgentRadius away from every edge.
struct NavMeshBuildSettings {
    float CellSize = 0.15f;
    float CellHeight = 0.1f;
    float AgentRadius = 0.3f;
    float AgentHeight = 2.0f;
    float AgentMaxClimb = 0.4f;
    float AgentMaxSlope = 45.0f;  // degrees
    // Walkers the mesh keeps room for at first; it makes more as they come, up to its most.
    int CrowdStartSize = 32;
};

}  // namespace Engine
