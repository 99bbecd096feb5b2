/*
 * Owns the navigation mesh, its Detour query and the walkers, and answers point and path searches
 * on them. All of it sits in one MeshState reached through M(), which first finishes a build that
 * is still pending. Adopt and Clear replace the contents and raise the generation that agents
 * compare. Publish copies the walkers, generation and pending mark into _seen for the inline
 * readers, so it must follow each change of these.
 */
#include "platform/nav/NavMesh.h"

#include "platform/core/SameBits.h"
#include "platform/core/Time.h"
#include "platform/nav/QueueWalkers.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <memory>
#include <vector>

namespace Engine {
namespace {
constexpr int kMaxPathPolys = 512;

// The last answers of the nearest-polygon search. Walkers are put down at the same doors and
// sent to the same exits over and over; on an unchanged mesh the same question has the same answer.
class NearestAnswers {
public:
    bool Find(const glm::vec3& point, const glm::vec3& extents, dtPolyRef& ref, glm::vec3& nearest, bool& found) const {
        for (const auto& a : _answers)
            if (a.used && SameBits(a.point, point) && SameBits(a.extents, extents)) {
                ref = a.ref;
                if (a.found) nearest = a.nearest;
                found = a.found;
                return true;
            }
        return false;
    }
    void Keep(const glm::vec3& point, const glm::vec3& extents, dtPolyRef ref, const glm::vec3& nearest, bool found) {
        _answers[_next] = {true, point, extents, ref, nearest, found};
        _next = (_next + 1) % _answers.size();
    }
    void Clear() { *this = {}; }

private:
    struct Answer {
        bool used = false;
        glm::vec3 point{0.0f};
        glm::vec3 extents{0.0f};
        dtPolyRef ref = 0;
        glm::vec3 nearest{0.0f};
        bool found = false;
    };
    std::array<Answer, 16> _answers{};
    size_t _next = 0;
};

struct MeshState {
    std::unique_ptr<QueueWalkers> walkers;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query{nullptr, dtFreeNavMeshQuery};
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh{nullptr, dtFreeNavMesh};
    dtQueryFilter filter;
    glm::vec3 placementReach{0.0f};
    int generation = 0;
    int64_t lastStepFrame = -1;
    NearestAnswers answers;
    std::function<void()> pending;  // a build still under way on a worker thread
};

// The state as it stands, without finishing a pending build; Publish needs this, since M() would
// run the build just to report that one is waiting.
MeshState& Unfinished() {
    static MeshState state;
    return state;
}

MeshState& M() {
    MeshState& state = Unfinished();
    if (state.pending) [[unlikely]] {
        // Taken out before it runs: finish adopts the mesh through Adopt, which calls M() again
        // and would otherwise start the same build without end.
        const auto finish = std::move(state.pending);
        state.pending = nullptr;
        finish();
    }
    return state;
}

bool Nearest(const glm::vec3& point, const glm::vec3& halfExtents, dtPolyRef& ref, glm::vec3& nearest) {
    auto& m = M();
    if (!m.query) return false;
    bool found = false;
    if (m.answers.Find(point, halfExtents, ref, nearest, found)) return found;
    ref = 0;
    const dtStatus status = m.query->findNearestPoly(&point.x, &halfExtents.x, &m.filter, &ref, &nearest.x);
    // Detour reports success even when the box holds no polygon, so only a ref other than 0 is a
    // find.
    found = dtStatusSucceed(status) && ref != 0;
    m.answers.Keep(point, halfExtents, ref, nearest, found);
    return found;
}
}  // namespace

bool NavMesh::IsBuilt() { return M().mesh != nullptr; }

std::optional<NavMeshHit> NavMesh::SamplePosition(const glm::vec3& point, float maxDistance) {
    // Written this way round so that NaN is refused along with negative distances.
    if (!(maxDistance >= 0.0f)) return std::nullopt;
    dtPolyRef ref;
    glm::vec3 nearest;
    if (!Nearest(point, glm::vec3(maxDistance), ref, nearest)) return std::nullopt;
    const float distance = glm::length(nearest - point);
    // The search covers a box, whose corners lie farther out than maxDistance: for 1, a point off
    // by 0.8 in both x and z is 1.13 away and is refused.
    if (distance > maxDistance) return std::nullopt;
    return NavMeshHit{nearest, distance};
}

std::optional<glm::vec3> NavMesh::ClosestPoint(const glm::vec3& point, float maxDistance) {
    auto hit = SamplePosition(point, maxDistance);
    if (!hit) return std::nullopt;
    return hit->Position;
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) {
    corners.clear();
    auto& m = M();
    dtPolyRef startRef, endRef;
    glm::vec3 start, end;
    const glm::vec3 ext(1.0f, 2.0f, 1.0f);
    if (!Nearest(from, ext, startRef, start) || !Nearest(to, ext, endRef, end)) return false;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    // When the end cannot be reached Detour still succeeds, with a path to the polygon nearest to
    // it; the check of the last polygon turns that into false.
    if (dtStatusFailed(m.query->findPath(startRef, endRef, &start.x, &end.x, &m.filter, polys, &count, kMaxPathPolys)) ||
        count == 0 || polys[count - 1] != endRef)
        return false;
    float points[kMaxPathPolys * 3];
    int pointCount = 0;
    if (dtStatusFailed(m.query->findStraightPath(&start.x, &end.x, polys, count, points, nullptr, nullptr, &pointCount,
                                                 kMaxPathPolys)))
        return false;
    for (int i = 0; i < pointCount; ++i) corners.emplace_back(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
    return true;
}

void NavMesh::Clear() {
    auto& m = M();
    // The walkers were made on the query and the query on the mesh, so they go in that order.
    m.walkers.reset();
    m.query.reset();
    m.mesh.reset();
    m.answers.Clear();
    // Agents still holding an index into the old walkers see by this that it is void.
    ++m.generation;
    m.lastStepFrame = -1;
    Publish();
}

void NavMesh::Publish() {
    const MeshState& m = Unfinished();
    _seen = {m.walkers.get(), m.generation, static_cast<bool>(m.pending)};
}

const NavMesh::Seen& NavMesh::TakeUpBuild() {
    M();
    Publish();  // also after a build that failed and adopted nothing
    return _seen;
}

void NavMesh::Adopt(dtNavMesh* mesh, float widestWalker, int expectedWalkers) {
    Clear();
    auto& m = M();
    // A widest walker of 0.5 is looked for 1.0 to each side and 0.75 up and down.
    m.placementReach = glm::vec3(widestWalker * 2.0f, widestWalker * 1.5f, widestWalker * 2.0f);
    // The mesh is owned from here on and freed with dtFreeNavMesh.
    m.mesh.reset(mesh);
    m.query.reset(dtAllocNavMeshQuery());
    m.query->init(mesh, 2048);
    m.walkers = std::make_unique<QueueWalkers>(*m.query, m.filter, expectedWalkers);
    Publish();
}

void NavMesh::AdoptWhenBuilt(std::function<void()> finish) {
    auto& m = M();  // a build before this one is adopted first
    m.pending = std::move(finish);
    Publish();
}

dtNavMeshQuery* NavMesh::Query() { return M().query.get(); }

uint64_t NavMesh::FindPolygon(const glm::vec3& point, float reach, glm::vec3& nearest) {
    dtPolyRef ref = 0;
    const glm::vec3 extents = reach > 0.0f ? glm::vec3(reach, reach * 2.0f, reach) : M().placementReach;
    return Nearest(point, extents, ref, nearest) ? ref : 0;
}

void NavMesh::StepWalkers() {
    auto& m = M();
    // Agents each call this in their update; the first call of a frame moves all walkers and the
    // rest return.
    if (!m.walkers || m.lastStepFrame == Time::FrameCount()) return;
    m.lastStepFrame = Time::FrameCount();
    m.walkers->Step(Time::DeltaTime());
}

}  // namespace Engine
