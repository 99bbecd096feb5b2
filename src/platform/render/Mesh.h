#pragma once
// Triangles on the CPU: one entry per vertex in each array (uvs and colours may be empty), three
// indices per triangle; a triangle's front is where cross(b - a, c - a) points. The renderer
// uploads the mesh when its version changes and frees the GPU buffers when the mesh goes.
// Once uploaded, the arrays are let go unless KeepCpuCopy says the game reads or edits them
// afterwards; counts and bounds still answer, and a copy, or a renderer whose context is going
// away, reads them back from the GPU.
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

    size_t VertexCount() const { return _dropped ? _droppedVertices : Positions.size(); }
    size_t TriangleCount() const { return (_dropped ? _droppedIndices : Indices.size()) / 3; }
    bool Empty() const { return _dropped ? _droppedIndices == 0 : Indices.empty(); }
    Bounds ComputeBounds() const;
    // Consistent: arrays of one length (uvs, colours empty or full), whole triangles, indices in range.
    bool IsValid() const;
    void Clear();

    // Call after editing the arrays of a mesh already drawn.
    void MarkChanged();
    uint64_t Version() const { return _version; }

    // Meshes whose arrays the game reads or edits after they are drawn (recoloured stripes,
    // blend shapes) keep them; the others let them go once the GPU has them.
    bool KeepCpuCopy = false;
    bool HoldsCpuCopy() const { return !_dropped; }
    // The renderer's call after an upload: frees the arrays unless they are kept.
    void DropCpuCopy();
    // Brings the arrays back from the GPU; false (arrays stay empty) without a context to read.
    bool RestoreCpuCopy();
    // Every mesh that let its arrays go reads them back: a renderer whose context is going away.
    static void RestoreAllCpuCopies();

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
    // Set by the renderer: fills the arrays from the mesh's GPU buffers; false when it cannot.
    static inline bool (*s_readBack)(Mesh&) = nullptr;

private:
    void ReleaseGpu();
    void Forget();
    uint64_t _version = 1;
    bool _dropped = false;
    size_t _droppedVertices = 0;
    size_t _droppedIndices = 0;
    Bounds _droppedBounds;
};

}  // namespace Engine
