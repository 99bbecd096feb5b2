/*
 * Gathers walkable triangles and obstacle boxes, runs them through Recast's voxel pipeline into
 * one Detour tile, and hands the finished mesh to NavMesh. The work is split in two: BuildData is
 * pure computation and may run on a worker, while Adopt allocates the dtNavMesh and passes it on.
 * Build does both at once, BuildInBackground defers the second half, and Bake stops after the
 * first to write the data out. A bake carries its complete inputs, so AdoptBaked can compare them
 * byte for byte and skip the computation. Areas and obstacles must be added before any of these
 * calls.
 */
#include "platform/nav/NavMeshBuilder.h"

#include "platform/core/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/resources/Resources.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <future>
#include <memory>

namespace Engine {
namespace {
// Detour's query filter passes a polygon only if it shares a flag with the filter's include mask,
// so a polygon left at 0 can't be walked.
constexpr unsigned short kWalkableFlag = 1;

// Pairs each Recast object with its own free function, so an early return from BuildData releases
// whatever was made so far.
template <class T, void (*Free)(T*)>
using RcPtr = std::unique_ptr<T, decltype([](T* p) { Free(p); })>;
}  // namespace

NavMeshBuilder::NavMeshBuilder(NavMeshBuildSettings settings) : _settings(settings) {}

// Corners are not shared between triangles: each call appends three vertices, and the indices
// start at the vertex count from before the insert.
void NavMeshBuilder::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // Recast wants the walkable side facing up: counter-clockwise seen from above in its frame.
    const glm::vec3 n = glm::cross(b - a, c - a);
    const int base = static_cast<int>(_vertices.size() / 3);
    for (const glm::vec3& p : {a, b, c}) _vertices.insert(_vertices.end(), {p.x, p.y, p.z});
    if (n.y >= 0.0f)
        _triangles.insert(_triangles.end(), {base, base + 1, base + 2});
    else
        _triangles.insert(_triangles.end(), {base, base + 2, base + 1});
}

void NavMeshBuilder::AddWalkableBox(const glm::vec3& center, const glm::vec3& size, float yawDegrees) {
    const float yaw = glm::radians(yawDegrees);
    // At yaw 0 these are +x and +z; at 90 degrees right becomes -z and forward +x.
    const glm::vec3 right(std::cos(yaw), 0.0f, -std::sin(yaw)), forward(std::sin(yaw), 0.0f, std::cos(yaw));
    // The absolute size keeps this the upper face even when a size is given as negative.
    const glm::vec3 top = center + glm::vec3(0.0f, std::abs(size.y) * 0.5f, 0.0f);
    const glm::vec3 hx = right * (std::abs(size.x) * 0.5f), hz = forward * (std::abs(size.z) * 0.5f);
    const glm::vec3 outline[4] = {top - hx - hz, top + hx - hz, top + hx + hz, top - hx + hz};
    AddWalkablePolygon(outline);
}

// Cuts the outline into a fan around its first point: four points give (0,1,2) and (0,2,3). On a
// concave outline such a fan would cover ground outside it.
void NavMeshBuilder::AddWalkablePolygon(std::span<const glm::vec3> outline) {
    if (outline.size() < 3) {
        Log::Warning("[NavMeshBuilder] Walkable polygon with {} points ignored", outline.size());
        return;
    }
    for (size_t i = 1; i + 1 < outline.size(); ++i) AddTriangle(outline[0], outline[i], outline[i + 1]);
}

// Takes no yaw: the box stays aligned to the axes, and a turned building needs a box that encloses
// it.
void NavMeshBuilder::AddObstacleBox(const glm::vec3& center, const glm::vec3& size) {
    const glm::vec3 half = glm::abs(size) * 0.5f;
    _obstacles.push_back({center - half, center + half});
}

namespace {
// What a build makes: the mesh data Detour takes over, or the step that failed, or a note that
// the walkable areas were too small. Worked out without touching anything shared, so it can run
// on a worker thread.
struct MeshData {
    // Allocated by Detour and owned by whoever holds the struct, which has no destructor: it must
    // go to a dtNavMesh or to dtFree. Null whenever FailedStep or TooSmall is set.
    unsigned char* Data = nullptr;
    int Size = 0;
    const char* FailedStep = nullptr;
    bool TooSmall = false;
};

MeshData BuildData(const NavMeshBuildSettings& s, const std::vector<float>& vertices, const std::vector<int>& triangles,
                   const std::vector<NavMeshBuilder::Obstacle>& obstacles) {
    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = s.CellSize;
    cfg.ch = s.CellHeight;
    cfg.walkableSlopeAngle = s.AgentMaxSlope;
    // Recast counts in whole cells here. Height and radius round up and climb rounds down, so the
    // mesh never promises more than the agent can do: at a cell size of 0.15 a radius of 0.3 takes
    // 2 cells, and 0.35 takes 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.AgentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.AgentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.AgentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8;
    // Region areas are counted in cells: 400 is a square of 20 by 20, or 3 by 3 units at the
    // default cell size.
    cfg.mergeRegionArea = 400;
    // Detour's own limit per polygon; dtCreateNavMeshData refuses a larger value.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    const int nverts = static_cast<int>(vertices.size() / 3), ntris = static_cast<int>(triangles.size() / 3);
    rcCalcBounds(vertices.data(), nverts, cfg.bmin, cfg.bmax);
    // Steps over x and z only; the height axis gets its own margins below.
    for (int i = 0; i < 3; i += 2) {
        cfg.bmin[i] -= cfg.cs * 2.0f;
        cfg.bmax[i] += cfg.cs * 2.0f;
    }
    cfg.bmin[1] -= 1.0f;
    cfg.bmax[1] += s.AgentHeight + 1.0f;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    auto fail = [](const char* step) {
        MeshData failed;
        failed.FailedStep = step;
        return failed;
    };
    RcPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("heightfield");
    // Zero is RC_NULL_AREA. The marking below only writes to triangles within the slope limit, so
    // steeper ones stay unwalkable.
    std::vector<unsigned char> areas(ntris, 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, vertices.data(), nverts, triangles.data(), ntris,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, vertices.data(), nverts, triangles.data(), areas.data(), ntris, *solid,
                              cfg.walkableClimb))
        return fail("rasterize");
    // This filter can make spans walkable again, so it has to run before the two that take
    // walkability away.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RcPtr<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return fail("compact heightfield");
    for (const auto& o : obstacles) {
        // Widened by the agent radius, so agents keep clear of the obstacle like of any edge.
        const float bmin[3] = {o.Min.x - s.AgentRadius, o.Min.y, o.Min.z - s.AgentRadius};
        const float bmax[3] = {o.Max.x + s.AgentRadius, o.Max.y, o.Max.z + s.AgentRadius};
        // The height range is not widened: only floor between the bottom and top of the box is
        // blocked, so a walkway passing above it stays.
        rcMarkBoxArea(&ctx, bmin, bmax, RC_NULL_AREA, *chf);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail("erode");
    // The region step reads this field, and it must be computed after erosion has settled which
    // cells are walkable.
    if (!rcBuildDistanceField(&ctx, *chf)) return fail("distance field");
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("regions");
    RcPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) return fail("contours");
    RcPtr<rcPolyMesh, rcFreePolyMesh> pmesh(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh)) return fail("polygons");
    RcPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return fail("detail");
    // Kept apart from a failed step, so that callers log areas that vanish for this agent as a
    // warning and not as an error.
    if (pmesh->npolys == 0) {
        MeshData small;
        small.TooSmall = true;
        return small;
    }
    // Recast leaves the polygon flags at zero; without this no query would accept any polygon.
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // These three are in world units, unlike the cell counts in cfg.
    params.walkableHeight = s.AgentHeight;
    params.walkableRadius = s.AgentRadius;
    params.walkableClimb = s.AgentMaxClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    MeshData built;
    // Copies what it needs into one block, so the Recast meshes can be freed on return.
    if (!dtCreateNavMeshData(&params, &built.Data, &built.Size)) return fail("mesh data");
    return built;
}

// Hands built data to the navigation (or says why there is none), on the main thread.
bool Adopt(const NavMeshBuildSettings& s, const MeshData& built) {
    if (built.TooSmall) {
        Log::Warning("[NavMeshBuilder] The walkable areas are too small for the agent; no navigation mesh");
        return false;
    }
    if (built.FailedStep) {
        Log::Error("[NavMeshBuilder] Build failed at {}", built.FailedStep);
        return false;
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds. After a failure it is
    // still ours and is freed here. Init also checks the format's magic and version, which stops a
    // bake in another Detour format.
    if (dtStatusFailed(mesh->init(built.Data, built.Size, DT_TILE_FREE_DATA))) {
        dtFree(built.Data);
        dtFreeNavMesh(mesh);
        Log::Error("[NavMeshBuilder] Build failed at {}", "mesh init");
        return false;
    }
    // The default radius of 0.3 gives 1.2 here; radii under 0.25 get the floor of 1.
    NavMesh::Adopt(mesh, std::max(1.0f, s.AgentRadius * 4.0f), s.CrowdStartSize);
    return true;
}
}  // namespace

namespace {
// A bake: this tag, the length of the inputs, the inputs, then the mesh data as Detour made it.
constexpr std::string_view kBakeTag = "RTNAVM01";

// Writes the value's raw bytes in the machine's own order, so it fits plain types without padding
// only.
template <class T>
void Append(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The count goes first, so that values moved from one list to the next can't yield the same bytes.
template <class T>
void AppendAll(std::string& out, const std::vector<T>& values) {
    Append(out, static_cast<uint32_t>(values.size()));
    out.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

uint64_t Fnv1a(std::string_view bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        // Without the cast a signed char of 0x80 or above would be sign-extended and flip the
        // upper bits of the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// A bake's file: the hash of the inputs it was built from.
std::string BakedNameOf(std::string_view inputs) { return fmt::format("navmesh/{:016x}.bin", Fnv1a(inputs)); }

}  // namespace

// Every byte the build reads, in a fixed order: two builders with equal inputs build equal meshes.
std::string NavMeshBuilder::Inputs() const {
    std::string out;
    // Written field by field: a new setting that BuildData reads must be added here too, or a bake
    // made with its old value would still match.
    for (const float f : {_settings.CellSize, _settings.CellHeight, _settings.AgentRadius, _settings.AgentHeight,
                          _settings.AgentMaxClimb, _settings.AgentMaxSlope})
        Append(out, f);
    // BuildData does not read this one, yet it is part of the key: going from 32 to 64 calls for a
    // new bake.
    Append(out, static_cast<int32_t>(_settings.CrowdStartSize));
    AppendAll(out, _vertices);
    AppendAll(out, _triangles);
    Append(out, static_cast<uint32_t>(_obstacles.size()));
    for (const auto& o : _obstacles)
        for (const float f : {o.Min.x, o.Min.y, o.Min.z, o.Max.x, o.Max.y, o.Max.z}) Append(out, f);
    return out;
}

std::string NavMeshBuilder::BakedName() const { return BakedNameOf(Inputs()); }

std::optional<std::string> NavMeshBuilder::Bake() const {
    if (_triangles.empty()) {
        Log::Warning("[NavMeshBuilder] Nothing walkable to build a navigation mesh from");
        return std::nullopt;
    }
    const MeshData built = BuildData(_settings, _vertices, _triangles, _obstacles);
    if (!built.Data) {
        if (built.TooSmall)
            Log::Warning("[NavMeshBuilder] The walkable areas are too small for the agent; nothing to bake");
        else
            Log::Error("[NavMeshBuilder] Bake failed at {}", built.FailedStep);
        return std::nullopt;
    }
    const std::string inputs = Inputs();
    std::string bake(kBakeTag);
    Append(bake, static_cast<uint32_t>(inputs.size()));
    bake += inputs;
    bake.append(reinterpret_cast<const char*>(built.Data), static_cast<size_t>(built.Size));
    // The bytes were copied into the bake and no mesh takes this block over.
    dtFree(built.Data);
    return bake;
}

// True when a bake of exactly these inputs was found and adopted. A bake under this name that
// holds other inputs or is cut short is logged once and left; the mesh is then built as usual.
bool NavMeshBuilder::AdoptBaked() const {
    // The inputs are written out once: the name is their hash and the bake must hold them.
    const std::string inputs = Inputs();
    const std::string name = BakedNameOf(inputs);
    if (!Resources::Exists(name)) {
        Log::Debug("[NavMesh] No baked mesh {}; it is built at load", name);
        return false;
    }
    const auto bake = Resources::LoadText(name);
    if (!bake) return false;
    // Eight bytes of tag and four of length: the inputs start at byte 12 and the mesh data right
    // after them.
    const size_t header = kBakeTag.size() + sizeof(uint32_t);
    uint32_t length = 0;
    if (bake->size() > header) std::memcpy(&length, bake->data() + kBakeTag.size(), sizeof length);
    // The size is tested first, so the compares stay within the string and at least one byte of
    // mesh data remains. Comparing the full inputs also catches two sets of areas whose hashes
    // collide.
    if (bake->size() <= header + inputs.size() || bake->compare(0, kBakeTag.size(), kBakeTag) != 0 ||
        length != inputs.size() || bake->compare(header, inputs.size(), inputs) != 0) {
        Log::Warning("[NavMeshBuilder] The baked mesh {} is not of these walkable areas; building it afresh", name);
        return false;
    }
    const size_t offset = header + inputs.size();
    MeshData baked;
    baked.Size = static_cast<int>(bake->size() - offset);
    // The mesh frees its data through Detour's allocator and outlives the loaded string, so it
    // needs a block of its own from dtAlloc.
    baked.Data = static_cast<unsigned char*>(dtAlloc(static_cast<size_t>(baked.Size), DT_ALLOC_PERM));
    std::memcpy(baked.Data, bake->data() + offset, static_cast<size_t>(baked.Size));
    return Adopt(_settings, baked);
}

// Blocks until the mesh is computed and does not look for a bake.
bool NavMeshBuilder::Build() const {
    if (_triangles.empty()) {
        Log::Warning("[NavMeshBuilder] Nothing walkable to build a navigation mesh from");
        return false;
    }
    return Adopt(_settings, BuildData(_settings, _vertices, _triangles, _obstacles));
}

bool NavMeshBuilder::BuildInBackground() const {
    if (_triangles.empty()) {
        Log::Warning("[NavMeshBuilder] Nothing walkable to build a navigation mesh from");
        return false;
    }
    // Also false when Detour rejects the baked data, in which case the normal build follows.
    if (AdoptBaked()) return true;
    // The worker gets its own copy of the inputs; the builder may go away at once.
    auto work = std::make_shared<std::future<MeshData>>(
        std::async(std::launch::async, [s = _settings, vertices = _vertices, triangles = _triangles,
                                        obstacles = _obstacles] { return BuildData(s, vertices, triangles, obstacles); }));
    // A future can only be moved, so it is held through a shared pointer to keep this callback
    // copyable. get() waits for the worker if it is still busy and can be called only once.
    NavMesh::AdoptWhenBuilt([s = _settings, work] { Adopt(s, work->get()); });
    return true;
}

}  // namespace Engine
