#pragma once
// Every walker on the navigation mesh, moved together once a frame. Walkers here go short, known
// ways (to a door, a seat, an exit, a ball): each plans its way over the mesh once when it is sent
// somewhere new and then follows the corners of that way. Walkers bound for the same point line
// up behind the one ahead and keep their distance; a walker that finds someone else in its way
// steps aside, and walkers that touch push each other apart. Nobody is looked at but the few in
// the cells around each walker, so a frame costs about the same per walker however many there are.
#include "platform/nav/WalkerGrid.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

class dtNavMeshQuery;
class dtQueryFilter;

namespace Engine {

class QueueWalkers {
public:
    enum class Target : uint8_t {
        None,       // standing, or slowing down to stand
        Requested,  // sent somewhere; the way is planned at the next step
        Valid,      // walking its way
        Failed,     // no way was found from where it stood
    };
    struct Params {
        float speed = 3.5f;
        float acceleration = 8.0f;
        float radius = 0.5f;
        float height = 2.0f;
    };
    struct Walker {
        bool active = false;
        Params params;
        glm::vec3 position{0.0f};
        uint64_t polygon = 0;  // the mesh polygon it stands on
        glm::vec3 velocity{0.0f};
        Target target = Target::None;
        glm::vec3 targetPosition{0.0f};
        uint64_t targetPolygon = 0;
        // Where it was last sent, kept after it arrives: walkers sent to the same point queue
        // behind it.
        glm::vec3 goal{0.0f};
        bool hasGoal = false;
        bool partial = false;  // the way ends at the nearest reachable point, short of the target
        uint64_t failedFrom = 0;  // the polygon it stood on when no way was found
        std::vector<glm::vec3> corners;  // of the way, after the start; the last is its end
        std::vector<float> rest;         // the way's length from each corner on
        size_t next = 0;                 // the corner walked to
        int held = 0;                    // steps in a row the edge of the mesh held it back
    };

    static constexpr int kMostWalkers = 512;

    QueueWalkers(dtNavMeshQuery& query, const dtQueryFilter& filter, int expected);

    // A walker standing on the polygon at the point; its index, or -1 when there is no room.
    int Add(const glm::vec3& position, uint64_t polygon, const Params& params);
    void Remove(int index);
    int Count() const { return _count; }
    const Walker* Get(int index) const {
        if (index < 0 || static_cast<size_t>(index) >= _walkers.size() || !_walkers[static_cast<size_t>(index)].active)
            return nullptr;
        return &_walkers[static_cast<size_t>(index)];
    }
    void SetParams(int index, const Params& params);

    // Sends the walker to a point of the mesh (found on `polygon`); the way is planned at the next
    // step, and only if the walker is not already on its way there.
    void RequestTarget(int index, const glm::vec3& position, uint64_t polygon);
    // Stops walking the way; the walker slows down and stands. One that keeps its goal (it has
    // arrived, or waits to be let go) still heads the queue of walkers sent to the same point.
    void ResetTarget(int index, bool keepGoal);
    // Puts a walker that has arrived exactly on its end, standing.
    void SnapTo(int index, const glm::vec3& position);
    // The length of the rest of its way; the straight distance to the target while none is walked.
    float RemainingDistance(int index) const;

    // One step of every walker.
    void Step(float dt);

private:
    void Plan(Walker& walker);
    // True when the edge of the mesh held the walker back from most of the step.
    bool MoveOnMesh(Walker& walker, const glm::vec3& wanted);
    bool Contains(uint64_t polygon, const glm::vec3& point) const;
    // The height of a polygon whose corners and detail points all lie at one height (most of a
    // platform or a square): the mesh's own height query gives exactly that height anywhere
    // inside it, so a step within such a polygon needs no query. NaN for a polygon that slopes.
    float FlatHeight(uint64_t polygon);

    dtNavMeshQuery& _query;
    const dtQueryFilter& _filter;
    std::vector<Walker> _walkers;
    int _count = 0;
    WalkerGrid _grid;
    // Reused every step: where everyone stood when it began, and where each goes.
    std::vector<glm::vec2> _ground;
    std::vector<bool> _present;
    std::vector<glm::vec2> _heading;
    std::vector<float> _remaining;
    std::vector<float> _wanted;  // speed along the heading
    std::vector<glm::vec3> _moves;
    std::vector<glm::vec3> _velocities;
    std::vector<unsigned int> _polys;  // the mesh's polygon ids
    std::vector<std::vector<float>> _flatHeights;  // by tile and polygon, worked out a tile at a time
    std::vector<float> _points;
};

}  // namespace Engine
