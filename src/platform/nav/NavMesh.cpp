#include "platform/nav/NavMesh.h"

#include "platform/core/Time.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <DetourCommon.h>
#include <DetourPathQueue.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace Engine {
namespace {
// Walkers at once: a late location's full train stepping off beside every station's waiting
// passengers stays below the most. The crowd walks every one of its slots several times a step,
// so it starts with room for a quiet location's walkers (the build settings say how many) and
// doubles when it is full.
constexpr int kMaxAgents = 512;
constexpr int kMaxPathPolys = 512;

struct MeshState {
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd{nullptr, dtFreeCrowd};
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query{nullptr, dtFreeNavMeshQuery};
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh{nullptr, dtFreeNavMesh};
    dtQueryFilter filter;
    float maxAgentRadius = 0.0f;
    int generation = 0;
    int64_t lastCrowdFrame = -1;
    std::vector<int> sittingOut;  // reused every step
    std::vector<const dtCrowdAgent*> active;
    std::vector<float> reach;  // of each active walker, toward a stander
    bool standersSitOut = true;
    std::function<void()> pending;  // a build still under way on a worker thread
};

MeshState& Unfinished() {
    static MeshState state;
    return state;
}

MeshState& M() {
    MeshState& state = Unfinished();
    if (state.pending) [[unlikely]] {
        const auto finish = std::move(state.pending);
        state.pending = nullptr;
        finish();
    }
    return state;
}

bool Nearest(const glm::vec3& point, const glm::vec3& halfExtents, dtPolyRef& ref, glm::vec3& nearest) {
    auto& m = M();
    if (!m.query) return false;
    ref = 0;
    const dtStatus status = m.query->findNearestPoly(&point.x, &halfExtents.x, &m.filter, &ref, &nearest.x);
    return dtStatusSucceed(status) && ref != 0;
}
}  // namespace

bool NavMesh::IsBuilt() { return M().mesh != nullptr; }

std::optional<NavMeshHit> NavMesh::SamplePosition(const glm::vec3& point, float maxDistance) {
    if (!(maxDistance >= 0.0f)) return std::nullopt;
    dtPolyRef ref;
    glm::vec3 nearest;
    if (!Nearest(point, glm::vec3(maxDistance), ref, nearest)) return std::nullopt;
    const float distance = glm::length(nearest - point);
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
    m.crowd.reset();
    m.query.reset();
    m.mesh.reset();
    ++m.generation;
    m.lastCrowdFrame = -1;
    Publish();
}

void NavMesh::Publish() {
    const MeshState& m = Unfinished();
    _seen = {m.crowd.get(), m.generation, static_cast<bool>(m.pending)};
}

const NavMesh::Seen& NavMesh::TakeUpBuild() {
    M();
    Publish();  // also after a build that failed and adopted nothing
    return _seen;
}

namespace {
dtCrowd* MakeCrowd(int capacity, float maxAgentRadius, dtNavMesh* mesh) {
    dtCrowd* crowd = dtAllocCrowd();
    crowd->init(capacity, maxAgentRadius, mesh);
    // Walkers are few and slow: a coarser velocity search than the crowd's default is enough.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(3);
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    crowd->setObstacleAvoidanceParams(3, &avoidance);
    return crowd;
}

// Moves every walker of a full crowd into one twice its size. A full crowd has no free slot, so
// the walkers are added in slot order and each keeps its index; then its whole walking state
// (corridor, local walls, neighbours, velocities, corners, target) is carried over, so it walks
// on as if the crowd had always been this size. A path still being searched in the old crowd's
// queue is asked for again.
void Grow(MeshState& m) {
    dtCrowd& old = *m.crowd;
    const int count = old.getAgentCount();
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> fresh(
        MakeCrowd(std::min(count * 2, kMaxAgents), m.maxAgentRadius, m.mesh.get()), dtFreeCrowd);
    for (int i = 0; i < count; ++i) {
        const dtCrowdAgent& from = *old.getAgent(i);
        const int index = fresh->addAgent(from.npos, &from.params);
        dtCrowdAgent& to = *fresh->getEditableAgent(index);
        to.state = from.state;
        to.partial = from.partial;
        to.corridor.reset(from.corridor.getFirstPoly(), from.corridor.getPos());
        if (from.corridor.getPathCount() > 0)
            to.corridor.setCorridor(from.corridor.getTarget(), from.corridor.getPath(), from.corridor.getPathCount());
        // Plain arrays and numbers, though the class forbids copying.
        std::memcpy(static_cast<void*>(&to.boundary), &from.boundary, sizeof(dtLocalBoundary));
        to.topologyOptTime = from.topologyOptTime;
        std::copy(std::begin(from.neis), std::end(from.neis), std::begin(to.neis));
        to.nneis = from.nneis;
        to.desiredSpeed = from.desiredSpeed;
        std::copy_n(from.npos, 3, to.npos);
        std::copy_n(from.disp, 3, to.disp);
        std::copy_n(from.dvel, 3, to.dvel);
        std::copy_n(from.nvel, 3, to.nvel);
        std::copy_n(from.vel, 3, to.vel);
        std::copy(std::begin(from.cornerVerts), std::end(from.cornerVerts), std::begin(to.cornerVerts));
        std::copy(std::begin(from.cornerFlags), std::end(from.cornerFlags), std::begin(to.cornerFlags));
        std::copy(std::begin(from.cornerPolys), std::end(from.cornerPolys), std::begin(to.cornerPolys));
        to.ncorners = from.ncorners;
        to.targetState = from.targetState;
        to.targetRef = from.targetRef;
        std::copy_n(from.targetPos, 3, to.targetPos);
        to.targetPathqRef = from.targetPathqRef;
        to.targetReplan = from.targetReplan;
        to.targetReplanTime = from.targetReplanTime;
        if (to.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH) {
            to.targetState = DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE;
            to.targetPathqRef = DT_PATHQ_INVALID;
        }
    }
    m.crowd = std::move(fresh);
}
}  // namespace

void NavMesh::Adopt(dtNavMesh* mesh, float maxAgentRadius, int crowdStartSize) {
    Clear();
    auto& m = M();
    m.mesh.reset(mesh);
    m.query.reset(dtAllocNavMeshQuery());
    m.query->init(mesh, 2048);
    m.maxAgentRadius = maxAgentRadius;
    m.crowd.reset(MakeCrowd(std::clamp(crowdStartSize, 1, kMaxAgents), maxAgentRadius, mesh));
    Publish();
}

void NavMesh::AdoptWhenBuilt(std::function<void()> finish) {
    auto& m = M();  // a build before this one is adopted first
    m.pending = std::move(finish);
    Publish();
}

int NavMesh::AddAgent(const glm::vec3& position, const dtCrowdAgentParams& params) {
    auto& m = M();
    if (!m.crowd) return -1;
    const int index = m.crowd->addAgent(&position.x, &params);
    if (index >= 0 || m.crowd->getAgentCount() >= kMaxAgents) return index;
    Grow(m);
    Publish();
    return m.crowd->addAgent(&position.x, &params);
}

dtNavMeshQuery* NavMesh::Query() { return M().query.get(); }
void NavMesh::SetStandersSitOut(bool sitOut) { M().standersSitOut = sitOut; }

namespace {
bool IsZero(const float* v) { return v[0] == 0.0f && v[1] == 0.0f && v[2] == 0.0f; }

// A walker that stands with nothing to walk to, on a corridor of its one polygon, with a local
// boundary it would keep and nobody near enough to touch it (NobodyCanTouch): a crowd step would
// move it by nothing. Such walkers sit the step out (they still count as neighbours of the
// others, who read only their position and velocities).
bool StandsAlone(const dtCrowdAgent& ag) {
    if (ag.state != DT_CROWDAGENT_STATE_WALKING || ag.targetState != DT_CROWDAGENT_TARGET_NONE) return false;
    if (!IsZero(ag.vel) || !IsZero(ag.nvel) || !IsZero(ag.dvel)) return false;
    if (ag.corridor.getPathCount() != 1 || std::memcmp(ag.npos, ag.corridor.getPos(), sizeof(float) * 3) != 0)
        return false;
    const float updateRange = ag.params.collisionQueryRange * 0.25f;
    return dtVdist2DSqr(ag.npos, ag.boundary.getCenter()) <= updateRange * updateRange;
}

// How near another walker may come to a stander in this step. The step moves a walker that
// stands with nowhere to go only by pushing it out of an overlap, and another walker closes in by
// no more than its own move (its speed, grown by a step's acceleration) and the pushes it gets
// itself (a share of an overlap, a few times over): whoever starts farther than that stays clear.
float Reach(const dtCrowdAgent& other, float dt, float widest) {
    const float speed = std::max(dtVlen(other.vel), other.params.maxSpeed) + other.params.maxAcceleration * dt;
    return other.params.radius + speed * dt + 2.0f * (other.params.radius + widest) + 0.05f;
}

bool NobodyCanTouch(const dtCrowdAgent& ag, const std::vector<const dtCrowdAgent*>& active,
                    const std::vector<float>& reach) {
    for (size_t j = 0; j < active.size(); ++j) {
        if (active[j] == &ag) continue;
        const float r = ag.params.radius + reach[j];
        if (dtVdist2DSqr(ag.npos, active[j]->npos) <= r * r) return false;
    }
    return true;
}
}  // namespace

void NavMesh::UpdateCrowd() {
    auto& m = M();
    if (!m.crowd || m.lastCrowdFrame == Time::FrameCount()) return;
    m.lastCrowdFrame = Time::FrameCount();
    // The velocity search only pays where there is something to step around: a walker with
    // nobody near and no wall in reach (as of the last step), or one that stands, follows its
    // corridor straight. The flag is worked out afresh before every step.
    dtCrowd& crowd = *m.crowd;
    m.sittingOut.clear();
    m.active.clear();
    float widest = 0.0f;
    for (int i = 0, n = crowd.getAgentCount(); i < n; ++i) {
        dtCrowdAgent* ag = crowd.getEditableAgent(i);
        if (!ag || !ag->active) continue;
        m.active.push_back(ag);
        widest = std::max(widest, ag->params.radius);
        const bool avoid = ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
                           (ag->nneis > 0 || ag->boundary.getSegmentCount() > 0);
        if (avoid)
            ag->params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        else
            ag->params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
        if (m.standersSitOut && StandsAlone(*ag)) m.sittingOut.push_back(i);
    }
    if (!m.sittingOut.empty()) {
        m.reach.clear();
        for (const dtCrowdAgent* ag : m.active) m.reach.push_back(Reach(*ag, Time::DeltaTime(), widest));
    }
    std::erase_if(m.sittingOut, [&](int i) {
        dtCrowdAgent* ag = crowd.getEditableAgent(i);
        return !NobodyCanTouch(*ag, m.active, m.reach) ||
               !ag->boundary.isValid(m.query.get(), crowd.getFilter(0));
    });
    // The step leaves walkers that are not walking; the ones sitting out keep no neighbours (the
    // step finds a walker's neighbours afresh before it uses them, and one standing with nowhere
    // to go uses them only to be pushed, which nobody near enough does).
    for (int i : m.sittingOut) {
        dtCrowdAgent* ag = crowd.getEditableAgent(i);
        ag->state = DT_CROWDAGENT_STATE_INVALID;
        ag->nneis = 0;
    }
    crowd.update(Time::DeltaTime(), nullptr);
    for (int i : m.sittingOut) crowd.getEditableAgent(i)->state = DT_CROWDAGENT_STATE_WALKING;
}

}  // namespace Engine
