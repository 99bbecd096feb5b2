#pragma once
// The navigation mesh of the loaded location and the crowd of agents on it. Queries answer
// nothing while no mesh is built.
#include "platform/nav/NavMeshHit.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
struct dtCrowdAgentParams;

namespace Engine {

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
    static void Adopt(dtNavMesh* mesh, float maxAgentRadius, int crowdStartSize);
    // A mesh being built on a worker thread: the next call of any kind here first waits for it
    // and adopts it (`finish` does that), so every answer is the one a mesh built at once gives.
    static void AdoptWhenBuilt(std::function<void()> finish);
    static dtNavMeshQuery* Query();
    static dtCrowd* Crowd() { return _seen.pending ? TakeUpBuild().crowd : _seen.crowd; }
    // Adds an agent to the crowd, making room when it is full (up to its most walkers); the
    // agent's index, or -1. Growing keeps every agent's index, so Crowd() may change under it.
    static int AddAgent(const glm::vec3& position, const dtCrowdAgentParams& params);
    static int Generation() { return _seen.pending ? TakeUpBuild().generation : _seen.generation; }  // changes with every build and clear
    // Moves every agent once per frame, whichever agent asks first.
    static void UpdateCrowd();
    // Walkers that stand alone with nowhere to go sit a step out, which moves them exactly as the
    // step would (on by default; off to compare the two).
    static void SetStandersSitOut(bool sitOut);

private:
    // The crowd and generation as every walker asks for them several times a frame, read without
    // a call: written again whenever either changes, and `pending` while a build waits.
    struct Seen {
        dtCrowd* crowd;
        int generation;
        bool pending;
    };
    static inline Seen _seen{nullptr, 0, false};
    static const Seen& TakeUpBuild();
    static void Publish();
};

}  // namespace Engine
