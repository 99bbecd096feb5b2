#pragma once
// Procedural low-poly meshes, flat shaded (every face has its own vertices and normal), centred on
// the origin with +Y up, and the tools to build a location's scenery into few meshes: sweeping a
// cross-section along a path (rails, roads), repeating a piece along it (sleepers, posts) and
// appending meshes with a transform.
#include "platform/render/Mesh.h"

#include <vector>

namespace Engine {

// A point of a path: where it is and which way its cross-section's x (Right) and y (Up) point.
struct PathFrame {
    glm::vec3 Position{0.0f};
    glm::vec3 Right{1.0f, 0.0f, 0.0f};
    glm::vec3 Up{0.0f, 1.0f, 0.0f};
};

class MeshBuilder {
public:
    static Mesh Box(glm::vec3 size = glm::vec3(1.0f), glm::vec4 color = glm::vec4(1.0f));
    // Axis +Y, from -height/2 to +height/2.
    static Mesh Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 12, glm::vec4 color = glm::vec4(1.0f));
    // Base at -height/2, tip at +height/2.
    static Mesh Cone(float radius = 0.5f, float height = 1.0f, int segments = 12, glm::vec4 color = glm::vec4(1.0f));
    // `rings` latitude bands from pole to pole.
    static Mesh Sphere(float radius = 0.5f, int segments = 12, int rings = 8, glm::vec4 color = glm::vec4(1.0f));
    // Facing +Y in the XZ plane.
    static Mesh Plane(glm::vec2 size = glm::vec2(10.0f), int segmentsX = 1, int segmentsZ = 1,
                      glm::vec4 color = glm::vec4(1.0f));
    // Height from tip to tip (at least 2 * radius); `rings` bands per half sphere.
    static Mesh Capsule(float radius = 0.5f, float height = 2.0f, int segments = 12, int rings = 4,
                        glm::vec4 color = glm::vec4(1.0f));

    // Sweeps a cross-section (x along a frame's Right, y along its Up) from frame to frame. Each
    // edge of the section faces to the left of its direction: an open strip listed left to right
    // faces up, a closed outline listed clockwise faces out. Shading is flat across the section and
    // smooth along the path; v of the uvs runs `vPerMetre` per metre of path.
    static Mesh Sweep(const std::vector<glm::vec2>& section, const std::vector<PathFrame>& frames, bool closed = false,
                      glm::vec4 color = glm::vec4(1.0f), float vPerMetre = 1.0f);
    // Places `piece` every `spacing` metres along the path, from `offset` on, turned to the frame
    // (its +X to Right, +Y to Up, +Z along the path).
    static void Repeat(Mesh& target, const Mesh& piece, const std::vector<PathFrame>& frames, float spacing,
                       float offset = 0.0f, glm::vec4 tint = glm::vec4(1.0f));

    // Adds `source` moved by `transform` to `target`, colours multiplied by `tint`.
    static void Append(Mesh& target, const Mesh& source, const glm::mat4& transform = glm::mat4(1.0f),
                       glm::vec4 tint = glm::vec4(1.0f));
};

}  // namespace Engine
