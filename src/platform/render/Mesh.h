#pragma once
// Triangles on the CPU: one entry per vertex in each array (uvs and colours may be empty), three
// indices per triangle; a triangle's front is where cross(b - a, c - a) points. The renderer
// uploads the mesh when its version changes and frees the GPU buffers when the mesh goes.
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

struct Bounds {
    glm::vec3 Center{0.0f};
    glm::vec3 Extents{0.0f};  // half the size on each axis
};

class Mesh {
public:
    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&& other) noexcept;
    Mesh& operator=(Mesh&& other) noexcept;

    std::vector<glm::vec3> Positions;
    std::vector<glm::vec3> Normals;
    std::vector<glm::vec2> Uvs;
    std::vector<glm::vec4> Colors;
    std::vector<uint32_t> Indices;

    size_t VertexCount() const { return Positions.size(); }
    size_t TriangleCount() const { return Indices.size() / 3; }
    bool Empty() const { return Indices.empty(); }
    Bounds ComputeBounds() const;
    // Consistent: arrays of one length (uvs, colours empty or full), whole triangles, indices in range.
    bool IsValid() const;
    void Clear();

    // Call after editing the arrays of a mesh already drawn.
    void MarkChanged() { ++_version; }
    uint64_t Version() const { return _version; }

    // Renderer-owned GPU state; never copied with the mesh.
    struct GpuBuffers {
        uint32_t Vao = 0;
        uint32_t Vbo = 0;
        uint32_t Ibo = 0;
        uint32_t Context = 0;
        uint64_t Version = 0;
        uint32_t IndexCount = 0;
        Bounds LocalBounds;
    };
    GpuBuffers Gpu;
    // Set by the renderer: frees a dying mesh's buffers.
    static inline void (*s_releaseGpu)(const GpuBuffers&) = nullptr;

private:
    void ReleaseGpu();
    uint64_t _version = 1;
};

}  // namespace Engine
