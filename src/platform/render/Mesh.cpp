#include "platform/render/Mesh.h"

#include <algorithm>

namespace Engine {

Mesh::~Mesh() { ReleaseGpu(); }

Mesh::Mesh(const Mesh& other)
    : Positions(other.Positions), Normals(other.Normals), Uvs(other.Uvs), Colors(other.Colors), Indices(other.Indices) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        Positions = other.Positions;
        Normals = other.Normals;
        Uvs = other.Uvs;
        Colors = other.Colors;
        Indices = other.Indices;
        MarkChanged();
    }
    return *this;
}

Mesh::Mesh(Mesh&& other) noexcept
    : Positions(std::move(other.Positions)),
      Normals(std::move(other.Normals)),
      Uvs(std::move(other.Uvs)),
      Colors(std::move(other.Colors)),
      Indices(std::move(other.Indices)) {
    other.MarkChanged();
}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    if (this != &other) {
        Positions = std::move(other.Positions);
        Normals = std::move(other.Normals);
        Uvs = std::move(other.Uvs);
        Colors = std::move(other.Colors);
        Indices = std::move(other.Indices);
        MarkChanged();
        other.MarkChanged();
    }
    return *this;
}

void Mesh::ReleaseGpu() {
    if ((Gpu.Vao || Gpu.Vbo || Gpu.Ibo) && s_releaseGpu) s_releaseGpu(Gpu);
    Gpu = GpuBuffers{};
}

void Mesh::Clear() {
    Positions.clear();
    Normals.clear();
    Uvs.clear();
    Colors.clear();
    Indices.clear();
    MarkChanged();
}

Bounds Mesh::ComputeBounds() const {
    if (Positions.empty()) return {};
    glm::vec3 lo = Positions[0], hi = Positions[0];
    for (auto& p : Positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

bool Mesh::IsValid() const {
    const size_t n = Positions.size();
    if (Normals.size() != n) return false;
    if (!Uvs.empty() && Uvs.size() != n) return false;
    if (!Colors.empty() && Colors.size() != n) return false;
    if (Indices.size() % 3 != 0) return false;
    return std::all_of(Indices.begin(), Indices.end(), [n](uint32_t i) { return i < n; });
}

}  // namespace Engine
