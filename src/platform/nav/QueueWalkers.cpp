#include "platform/nav/QueueWalkers.h"

#include "platform/core/SameBits.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace Engine {
namespace {
constexpr int kMaxPathPolys = 512;
static_assert(std::is_same_v<dtPolyRef, unsigned int>);
// Room kept between a walker and the one ahead of it in a queue, and how quickly a walker closes
// up to that room (seconds).
constexpr float kQueueSpacing = 0.3f;
constexpr float kCloseUpTime = 0.25f;
// Walkers bound for points this near each other walk the same way, one after the other.
constexpr float kSameGoal = 0.5f;
// A walker in the way, this far to either side of a walker's line, makes it step aside; and how
// far ahead a walker looks for one.
constexpr float kSideMargin = 0.1f;
constexpr float kLookAhead = 2.0f;
// A walker slows down over the last stretch of its way, as long as two of its radii.
constexpr float kSlowDownRadii = 2.0f;
constexpr int kHeldFrames = 10;

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }
}  // namespace

QueueWalkers::QueueWalkers(dtNavMeshQuery& query, const dtQueryFilter& filter, int expected)
    : _query(query), _filter(filter) {
    _walkers.reserve(static_cast<size_t>(std::clamp(expected, 1, kMostWalkers)));
}

int QueueWalkers::Add(const glm::vec3& position, uint64_t polygon, const Params& params) {
    // The first free slot, so walkers put down in the same order always get the same slots.
    size_t slot = 0;
    while (slot < _walkers.size() && _walkers[slot].active) ++slot;
    if (slot == _walkers.size()) {
        if (_walkers.size() >= static_cast<size_t>(kMostWalkers)) return -1;
        _walkers.emplace_back();
    }
    Walker& w = _walkers[slot];
    w = Walker{};
    w.active = true;
    w.params = params;
    w.position = position;
    w.polygon = polygon;
    ++_count;
    return static_cast<int>(slot);
}

void QueueWalkers::Remove(int index) {
    if (!Get(index)) return;
    Walker& w = _walkers[static_cast<size_t>(index)];
    w.active = false;
    w.corners.clear();
    w.rest.clear();
    --_count;
    while (!_walkers.empty() && !_walkers.back().active) _walkers.pop_back();
}

void QueueWalkers::SetParams(int index, const Params& params) {
    if (Get(index)) _walkers[static_cast<size_t>(index)].params = params;
}

void QueueWalkers::RequestTarget(int index, const glm::vec3& position, uint64_t polygon) {
    if (!Get(index)) return;
    Walker& w = _walkers[static_cast<size_t>(index)];
    const bool same = SameBits(w.targetPosition, position) && w.targetPolygon == polygon;
    // A queue sends its walkers to their places every frame: the way is planned only for a new
    // place, and a way that could not be found is not looked for again from the same spot.
    if (same && (w.target == Target::Requested || w.target == Target::Valid)) return;
    if (same && w.target == Target::Failed && w.failedFrom == w.polygon) return;
    w.target = Target::Requested;
    w.targetPosition = position;
    w.targetPolygon = polygon;
    w.goal = position;
    w.hasGoal = true;
}

void QueueWalkers::ResetTarget(int index, bool keepGoal) {
    if (!Get(index)) return;
    Walker& w = _walkers[static_cast<size_t>(index)];
    w.target = Target::None;
    w.corners.clear();
    w.rest.clear();
    w.next = 0;
    w.partial = false;
    if (!keepGoal) w.hasGoal = false;
}

void QueueWalkers::SnapTo(int index, const glm::vec3& position) {
    if (!Get(index)) return;
    Walker& w = _walkers[static_cast<size_t>(index)];
    ResetTarget(index, true);
    MoveOnMesh(w, position);
    w.position = position;
    w.velocity = glm::vec3(0.0f);
}

float QueueWalkers::RemainingDistance(int index) const {
    const Walker* w = Get(index);
    if (!w) return 0.0f;
    if (w->target != Target::Valid || w->corners.empty()) return glm::length(w->targetPosition - w->position);
    return glm::length(w->corners[w->next] - w->position) + w->rest[w->next];
}

void QueueWalkers::Plan(Walker& w) {
    w.corners.clear();
    w.rest.clear();
    w.next = 0;
    w.partial = false;
    w.target = Target::Failed;
    w.failedFrom = w.polygon;
    const dtPolyRef start = static_cast<dtPolyRef>(w.polygon), goal = static_cast<dtPolyRef>(w.targetPolygon);
    if (start == goal) {
        // One convex polygon: the straight line is the way.
        w.corners.push_back(w.targetPosition);
    } else {
        _polys.resize(kMaxPathPolys);
        int count = 0;
        if (dtStatusFailed(_query.findPath(start, goal, &w.position.x, &w.targetPosition.x, &_filter, _polys.data(),
                                           &count, kMaxPathPolys)) ||
            count == 0)
            return;
        glm::vec3 end = w.targetPosition;
        if (_polys[static_cast<size_t>(count) - 1] != goal) {
            w.partial = true;
            if (dtStatusFailed(_query.closestPointOnPoly(_polys[static_cast<size_t>(count) - 1], &w.targetPosition.x,
                                                         &end.x, nullptr)))
                return;
        }
        _points.resize(kMaxPathPolys * 3);
        int points = 0;
        if (dtStatusFailed(_query.findStraightPath(&w.position.x, &end.x, _polys.data(), count, _points.data(), nullptr,
                                                   nullptr, &points, kMaxPathPolys)) ||
            points == 0)
            return;
        for (int k = 1; k < points; ++k)
            w.corners.emplace_back(_points[k * 3], _points[k * 3 + 1], _points[k * 3 + 2]);
        if (w.corners.empty()) w.corners.push_back(end);
    }
    w.rest.assign(w.corners.size(), 0.0f);
    for (size_t k = w.corners.size() - 1; k-- > 0;)
        w.rest[k] = w.rest[k + 1] + glm::length(w.corners[k + 1] - w.corners[k]);
    w.target = Target::Valid;
}

bool QueueWalkers::Contains(uint64_t polygon, const glm::vec3& point) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    _query.getAttachedNavMesh()->getTileAndPolyByRefUnsafe(static_cast<dtPolyRef>(polygon), &tile, &poly);
    if (poly->getType() != DT_POLYTYPE_GROUND) return false;
    float verts[DT_VERTS_PER_POLYGON * 3];
    for (int k = 0; k < poly->vertCount; ++k) dtVcopy(&verts[k * 3], &tile->verts[poly->verts[k] * 3]);
    return dtPointInPolygon(&point.x, verts, poly->vertCount);
}

float QueueWalkers::FlatHeight(uint64_t polygon) {
    const dtNavMesh& mesh = *_query.getAttachedNavMesh();
    const dtPolyRef ref = static_cast<dtPolyRef>(polygon);
    const unsigned int tileIndex = mesh.decodePolyIdTile(ref), polyIndex = mesh.decodePolyIdPoly(ref);
    if (tileIndex >= _flatHeights.size()) _flatHeights.resize(tileIndex + 1);
    std::vector<float>& heights = _flatHeights[tileIndex];
    if (heights.empty()) {
        const dtMeshTile* tile = mesh.getTile(static_cast<int>(tileIndex));
        const int count = tile->header->polyCount;
        heights.assign(static_cast<size_t>(count), std::numeric_limits<float>::quiet_NaN());
        for (int p = 0; p < count; ++p) {
            const dtPoly& poly = tile->polys[p];
            if (poly.getType() != DT_POLYTYPE_GROUND || poly.vertCount == 0 || !tile->detailMeshes) continue;
            const float y = tile->verts[poly.verts[0] * 3 + 1];
            bool flat = !std::isnan(y);
            for (int k = 1; k < poly.vertCount && flat; ++k) flat = SameBits(tile->verts[poly.verts[k] * 3 + 1], y);
            const dtPolyDetail& detail = tile->detailMeshes[p];
            for (unsigned int k = 0; k < detail.vertCount && flat; ++k)
                flat = SameBits(tile->detailVerts[(detail.vertBase + k) * 3 + 1], y);
            if (flat) heights[static_cast<size_t>(p)] = y;
        }
    }
    return polyIndex < heights.size() ? heights[polyIndex] : std::numeric_limits<float>::quiet_NaN();
}

bool QueueWalkers::MoveOnMesh(Walker& w, const glm::vec3& wanted) {
    const dtNavMesh& mesh = *_query.getAttachedNavMesh();
    // A step is short: it mostly ends in the polygon it starts in or in one next to it. Only a
    // step against the edge of the mesh needs the search that slides it along that edge.
    bool placed = Contains(w.polygon, wanted);
    if (!placed) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        mesh.getTileAndPolyByRefUnsafe(static_cast<dtPolyRef>(w.polygon), &tile, &poly);
        for (unsigned int link = poly->firstLink; link != DT_NULL_LINK && !placed; link = tile->links[link].next) {
            const dtPolyRef next = tile->links[link].ref;
            const dtMeshTile* nextTile = nullptr;
            const dtPoly* nextPoly = nullptr;
            mesh.getTileAndPolyByRefUnsafe(next, &nextTile, &nextPoly);
            if (next && (nextPoly->flags & _filter.getIncludeFlags()) && !(nextPoly->flags & _filter.getExcludeFlags()) &&
                Contains(next, wanted)) {
                w.polygon = next;
                placed = true;
            }
        }
    }
    bool held = false;
    if (placed) {
        w.position.x = wanted.x;
        w.position.z = wanted.z;
    } else {
        dtPolyRef visited[16];
        int count = 0;
        glm::vec3 result;
        if (dtStatusFailed(_query.moveAlongSurface(static_cast<dtPolyRef>(w.polygon), &w.position.x, &wanted.x,
                                                   &_filter, &result.x, visited, &count, 16)) ||
            count == 0)
            return true;
        const glm::vec2 meant = Flat(wanted - w.position), made = Flat(result - w.position);
        held = glm::dot(made, made) < 0.25f * glm::dot(meant, meant);
        w.polygon = visited[count - 1];
        w.position.x = result.x;
        w.position.z = result.z;
    }
    // A step placed in a polygon ends inside it, where a flat polygon's height is its one height.
    const float flat = placed ? FlatHeight(w.polygon) : std::numeric_limits<float>::quiet_NaN();
    float height = 0.0f;
    if (!std::isnan(flat))
        w.position.y = flat;
    else if (dtStatusSucceed(_query.getPolyHeight(static_cast<dtPolyRef>(w.polygon), &w.position.x, &height)))
        w.position.y = height;
    return held;
}

void QueueWalkers::Step(float dt) {
    for (Walker& w : _walkers)
        if (w.active && w.target == Target::Requested) Plan(w);
    if (!(dt > 0.0f) || _count == 0) return;

    const size_t n = _walkers.size();
    _ground.resize(n);
    _present.resize(n);
    float widest = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        _present[i] = _walkers[i].active;
        _ground[i] = Flat(_walkers[i].position);
        if (_walkers[i].active) widest = std::max(widest, _walkers[i].params.radius);
    }
    // Cells as wide as the most two walkers can be apart and still touch or block each other.
    // (never so small that looking ahead has to visit many).
    const float reach = 2.0f * widest + kSideMargin;
    _grid.Build(_ground, _present, std::max(0.5f, reach));

    // Where each walker heads and how far it still has to go, before anyone moves.
    _heading.assign(n, glm::vec2(0.0f));
    _remaining.assign(n, 0.0f);
    _wanted.assign(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        Walker& w = _walkers[i];
        if (!w.active) continue;
        if (w.target != Target::Valid) {
            _remaining[i] = w.hasGoal ? glm::length(w.goal - w.position) : 0.0f;
            continue;
        }
        const glm::vec2 p = _ground[i];
        const float close = std::max(0.1f, w.params.speed * dt);
        while (w.next + 1 < w.corners.size()) {
            const glm::vec2 d = Flat(w.corners[w.next]) - p;
            if (glm::dot(d, d) > close * close) break;
            ++w.next;
        }
        const glm::vec2 to = Flat(w.corners[w.next]) - p;
        const float distance = glm::length(to);
        _remaining[i] = glm::length(w.corners[w.next] - w.position) + w.rest[w.next];
        if (distance < 1e-5f) continue;
        _heading[i] = to / distance;
        const float slowDown = kSlowDownRadii * w.params.radius;
        _wanted[i] = w.params.speed * std::min(1.0f, _remaining[i] / slowDown);
    }

    _moves.assign(n, glm::vec3(0.0f));
    _velocities.assign(n, glm::vec3(0.0f));
    for (size_t i = 0; i < n; ++i) {
        const Walker& w = _walkers[i];
        if (!w.active) continue;
        const glm::vec2 p = _ground[i];
        const glm::vec2 forward = _heading[i];
        const bool walking = _wanted[i] > 0.0f;
        const glm::vec2 across(-forward.y, forward.x);
        glm::vec2 push(0.0f);
        float limit = _wanted[i];
        float aside = 0.0f;
        // Those it touches, and those in the strip ahead of it while it walks.
        const glm::vec2 ahead = walking ? p + forward * kLookAhead : p;
        const glm::vec2 low = glm::min(p, ahead) - glm::vec2(reach), high = glm::max(p, ahead) + glm::vec2(reach);
        _grid.ForEachIn(low, high, [&](int other) {
            const size_t j = static_cast<size_t>(other);
            if (j == i) return;
            const Walker& o = _walkers[j];
            const glm::vec2 d = _ground[j] - p;
            const float touch = w.params.radius + o.params.radius;
            const float d2 = glm::dot(d, d);
            if (d2 < touch * touch) {
                // Overlapping walkers each take half of the overlap; two on the very same spot
                // part along x, the earlier slot to the right.
                const float distance = std::sqrt(d2);
                const glm::vec2 away = distance > 1e-4f ? -d / distance : glm::vec2(j < i ? 1.0f : -1.0f, 0.0f);
                push += away * (0.5f * (touch - distance));
            }
            if (!walking) return;
            const float along = glm::dot(d, forward);
            if (along <= 0.0f || along > kLookAhead) return;
            const float side = glm::dot(d, across);
            if (std::abs(side) >= touch + kSideMargin) return;
            const float theirs = glm::dot(Flat(o.velocity), forward);
            const bool sameWay = o.hasGoal && glm::length(Flat(o.goal - w.goal)) < kSameGoal &&
                                 (_remaining[j] < _remaining[i] || (_remaining[j] == _remaining[i] && j < i));
            if (sameWay) {
                // In line behind it: close up to the spacing, then walk at its pace.
                const float gap = along - touch - kQueueSpacing;
                limit = std::min(limit, std::max(0.0f, std::max(0.0f, theirs) + gap / kCloseUpTime));
                return;
            }
            if (theirs >= _wanted[i]) return;  // it walks away from us as fast as we follow
            // Someone else in the way: step aside, away from the side it stands on (to the
            // right when it is straight ahead), the more the nearer it is.
            const float direction = side > 0.0f ? -1.0f : side < 0.0f ? 1.0f : -1.0f;
            aside += direction * (1.0f - along / kLookAhead);
        });
        glm::vec2 desired(0.0f);
        if (walking) {
            desired = forward * limit + across * (std::clamp(aside, -1.0f, 1.0f) * w.params.speed);
            const float speed = glm::length(desired);
            if (speed > w.params.speed) desired *= w.params.speed / speed;
        }
        glm::vec2 velocity = Flat(w.velocity);
        glm::vec2 change = desired - velocity;
        const float most = w.params.acceleration * dt;
        const float size = glm::length(change);
        if (size > most) change *= most / size;
        velocity += change;
        glm::vec2 move = velocity * dt;
        // Never past the end of the way.
        if (w.target == Target::Valid && w.next + 1 == w.corners.size()) {
            const glm::vec2 to = Flat(w.corners[w.next]) - p;
            if (glm::dot(move, move) >= glm::dot(to, to)) move = to;
        }
        const float pushed = glm::length(push);
        if (pushed > w.params.radius) push *= w.params.radius / pushed;
        move += push;
        _moves[i] = glm::vec3(move.x, 0.0f, move.y);
        _velocities[i] = glm::vec3(velocity.x, 0.0f, velocity.y);
    }
    for (size_t i = 0; i < n; ++i) {
        Walker& w = _walkers[i];
        if (!w.active) continue;
        w.velocity = _velocities[i];
        const bool held = (_moves[i].x != 0.0f || _moves[i].z != 0.0f) && MoveOnMesh(w, w.position + _moves[i]);
        // Pushed off its way, a walker can end up walking into a wall toward its next corner:
        // held there for a while, it plans its way again from where it stands.
        if (!held || w.target != Target::Valid) {
            w.held = 0;
        } else if (++w.held >= kHeldFrames) {
            w.held = 0;
            w.target = Target::Requested;
        }
    }
}

}  // namespace Engine
