#pragma once
// The navigation mesh of the loaded location and the walkers on it. Queries answer nothing while
// no mesh is built.
#include "platform/nav/NavMeshHit.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

class QueueWalkers;

class NavMesh {
public:
    static bool IsBuilt();
    // Nearest point of the mesh within maxDistance of the point.
    static std::optional<NavMeshHit> SamplePosition(const glm::vec3& point, float maxDistance);
    static std::optional<glm::vec3> ClosestPoint(const glm::vec3& point, float maxDistance = 100.0f);
    // Corner points of the shortest walk from one point to another, both ends included; false
    // when either end is off the mesh or no walk joins them.
    static bool CalculatePath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners);
    static void Clear();

    // Builder and agents only.
    // Walkers are put on the mesh within two of the widest walker's radii of where they stand.
    static void Adopt(dtNavMesh* mesh, float widestWalker, int expectedWalkers);
    // A mesh being built on a worker thread: the next call of any kind here first waits for it
    // and adopts it (`finish` does that), so every answer is the one a mesh built at once gives.
    static void AdoptWhenBuilt(std::function<void()> finish);
    static dtNavMeshQuery* Query();
    // The polygon nearest the point within `reach` across (and twice that up and down), or within
    // a walker's placement reach for 0; 0 when there is none.
    static uint64_t FindPolygon(const glm::vec3& point, float reach, glm::vec3& nearest);
    static QueueWalkers* Walkers() { return _seen.pending ? TakeUpBuild().walkers : _seen.walkers; }
    static int Generation() { return _seen.pending ? TakeUpBuild().generation : _seen.generation; }  // changes with every build and clear
    // Moves every walker once per frame, whichever agent asks first.
    static void StepWalkers();

private:
    // The walkers and generation as every agent asks for them several times a frame, read without
    // a call: written again whenever either changes, and `pending` while a build waits.
    struct Seen {
        QueueWalkers* walkers;
        int generation;
        bool pending;
    };
    static inline Seen _seen{nullptr, 0, false};
    static const Seen& TakeUpBuild();
    static void Publish();
};

}  // namespace Engine
