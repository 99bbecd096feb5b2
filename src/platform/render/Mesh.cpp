/*
 * Manages a mesh's arrays as they move between CPU and GPU. DropCpuCopy frees them and enters the
 * mesh in a shared registry; RestoreCpuCopy fills them through the renderer's callback and takes
 * it out again. While dropped, counts and bounds come from values saved beforehand. Copies and
 * moves first bring the source's arrays back, and never carry over its GPU buffers. The registry
 * holds raw pointers, so a mesh has to leave it through Forget before it dies.
 */
#include "platform/render/Mesh.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <unordered_set>

namespace Engine {
namespace {
// Meshes whose arrays live only on the GPU, for a renderer that must read them back.
std::unordered_set<Mesh*>& Dropped() {
    static std::unordered_set<Mesh*> meshes;
    return meshes;
}

// The arrays of a mesh that may have let them go, for copying.
const Mesh& Held(const Mesh& mesh) {
    if (!mesh.HoldsCpuCopy() && !const_cast<Mesh&>(mesh).RestoreCpuCopy())
        Log::Error("[Mesh] A mesh whose arrays are only on a GPU context that is gone was copied; the copy is empty");
    return mesh;
}
}  // namespace

Mesh::~Mesh() {
    Forget();
    ReleaseGpu();
}

// Positions is declared first and so initialised first: Held has refilled the source by the time
// the other arrays are read.
Mesh::Mesh(const Mesh& other)
    : Positions(Held(other).Positions),
      Normals(other.Normals),
      Uvs(other.Uvs),
      Colors(other.Colors),
      Indices(other.Indices),
      KeepCpuCopy(other.KeepCpuCopy) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        Held(other);
        Forget();
        Positions = other.Positions;
        Normals = other.Normals;
        Uvs = other.Uvs;
        Colors = other.Colors;
        Indices = other.Indices;
        KeepCpuCopy = other.KeepCpuCopy;
        // The target keeps its own GPU buffers; the raised version tells the renderer that they
        // are out of date.
        MarkChanged();
    }
    return *this;
}

Mesh::Mesh(Mesh&& other) noexcept
    : Positions(std::move(const_cast<Mesh&>(Held(other)).Positions)),
      Normals(std::move(other.Normals)),
      Uvs(std::move(other.Uvs)),
      Colors(std::move(other.Colors)),
      Indices(std::move(other.Indices)),
      KeepCpuCopy(other.KeepCpuCopy) {
    // The source is left with empty arrays but still has its GPU buffers, so its version has to
    // change as well.
    other.MarkChanged();
}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    if (this != &other) {
        Held(other);
        Forget();
        Positions = std::move(other.Positions);
        Normals = std::move(other.Normals);
        Uvs = std::move(other.Uvs);
        Colors = std::move(other.Colors);
        Indices = std::move(other.Indices);
        KeepCpuCopy = other.KeepCpuCopy;
        MarkChanged();
        other.MarkChanged();
    }
    return *this;
}

void Mesh::ReleaseGpu() {
    if ((Gpu.Vao || Gpu.Vbo || Gpu.Ibo) && s_releaseGpu) s_releaseGpu(Gpu);
    Gpu = GpuBuffers{};
}

void Mesh::Forget() {
    if (!_dropped) return;
    _dropped = false;
    Dropped().erase(this);
}

void Mesh::MarkChanged() {
    if (_dropped) {
        if (Positions.empty() && Indices.empty()) {
            // Edited while the arrays were on the GPU only: the edit went nowhere. Such a mesh
            // must keep its arrays.
            Log::Warning("[Mesh] A mesh was changed after its arrays were let go; it keeps what it had (set KeepCpuCopy)");
            // Leaves the version alone, so the empty arrays are not uploaded over the good GPU
            // data.
            return;
        }
        Forget();  // given new arrays whole
    }
    ++_version;
}

void Mesh::DropCpuCopy() {
    if (_dropped || KeepCpuCopy) return;
    _droppedVertices = Positions.size();
    _droppedIndices = Indices.size();
    // Has to run before the arrays go and before _dropped is set, as ComputeBounds answers from
    // the saved value after that.
    _droppedBounds = ComputeBounds();
    // Swapping with a temporary gives the memory back; clear() would keep the capacity.
    std::vector<glm::vec3>().swap(Positions);
    std::vector<glm::vec3>().swap(Normals);
    std::vector<glm::vec2>().swap(Uvs);
    std::vector<glm::vec4>().swap(Colors);
    std::vector<uint32_t>().swap(Indices);
    _dropped = true;
    Dropped().insert(this);
}

bool Mesh::RestoreCpuCopy() {
    if (!_dropped) return true;
    if (!s_readBack || !s_readBack(*this)) return false;
    // The version stays the same, since the arrays now match what the GPU already has.
    Forget();
    return true;
}

void Mesh::RestoreAllCpuCopies() {
    // Works on a copy, because each successful restore erases from the registry and would
    // invalidate the iteration.
    const std::vector<Mesh*> meshes(Dropped().begin(), Dropped().end());
    size_t lost = 0;
    for (Mesh* mesh : meshes) lost += mesh->RestoreCpuCopy() ? 0 : 1;
    if (lost) Log::Error("[Mesh] {} meshes could not read their arrays back; they are not drawn again", lost);
}

void Mesh::Clear() {
    Forget();
    Positions.clear();
    Normals.clear();
    Uvs.clear();
    Colors.clear();
    Indices.clear();
    ++_version;
}

Bounds Mesh::ComputeBounds() const {
    if (_dropped) return _droppedBounds;
    if (Positions.empty()) return {};
    glm::vec3 lo = Positions[0], hi = Positions[0];
    for (auto& p : Positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Points spanning x from 0 to 4 give centre 2 and extent 2.
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

bool Mesh::IsValid() const {
    if (_dropped) return true;  // it was when it let its arrays go
    // An empty mesh passes: all lengths are 0 and there is no index to check.
    const size_t n = Positions.size();
    if (Normals.size() != n) return false;
    if (!Uvs.empty() && Uvs.size() != n) return false;
    if (!Colors.empty() && Colors.size() != n) return false;
    if (Indices.size() % 3 != 0) return false;
    return std::all_of(Indices.begin(), Indices.end(), [n](uint32_t i) { return i < n; });
}

}  // namespace Engine
