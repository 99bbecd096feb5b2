#pragma once
// A unit walking the navigation mesh. While enabled it is one of the mesh's walkers: it plans its
// way to its destination once, walks it with its speed and acceleration, queues behind walkers
// bound for the same point and steps aside for others, turns toward where it goes and stops
// within its stopping distance. It moves in Update with the frame's scaled time, so a headless
// run with a fixed step walks exactly as a windowed one.
#include "platform/core/Component.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/QueueWalkers.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace Engine {

class NavMeshAgent : public Component {
public:
    float Speed = 3.5f;
    float AngularSpeed = 120.0f;  // degrees per second
    float Acceleration = 8.0f;
    float StoppingDistance = 0.0f;
    float Radius = 0.5f;
    float Height = 2.0f;
    int AvoidancePriority = 50;  // kept for callers; walkers give way to each other alike
    bool UpdateRotation = true;

    // False when the agent or the point is off the mesh; the old path then stays.
    bool SetDestination(const glm::vec3& target);
    glm::vec3 Destination() const { return _destination; }
    // Along the path's corners; 0 without a destination, infinite while the path is computed.
    // A destination no way reaches is said once in the log; the agent walks as near as it can
    // get, or stands where it is when it cannot move at all.
    float RemainingDistance() const;
    bool HasPath() const;
    bool PathPending() const;
    // Puts the agent on the mesh at the point (nearest spot within reach); drops the path.
    bool Warp(const glm::vec3& position);
    // Asked several times a frame by every walker and its unit, so answered here.
    bool IsOnNavMesh() const {
        if (_index < 0 || _generation != NavMesh::Generation()) return false;
        const QueueWalkers* walkers = NavMesh::Walkers();
        return walkers && walkers->Get(_index) != nullptr;
    }
    glm::vec3 Velocity() const;
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool stopped);
    void ResetPath();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Params {
        float speed, acceleration, radius, height;
        bool operator==(const Params&) const = default;
    };
    Params CurrentParams() const { return {Speed, Acceleration, Radius, Height}; }
    bool Place(const glm::vec3& position);
    void Remove();
    void PushParams();
    bool RequestTarget();
    void Turn(const glm::vec3& velocity, float dt);

    // The spot on the mesh last found for a destination, with the mesh it was found on.
    struct FoundTarget {
        bool kept = false;
        int generation = -1;
        glm::vec3 asked{0.0f};
        glm::vec3 nearest{0.0f};
        uint64_t ref = 0;  // the polygon; 0 when the point is off the mesh
    };

    bool _reportedNoWay = false;
    int _index = -1;
    int _generation = -1;
    Params _pushed{};
    glm::vec3 _destination{0.0f};
    bool _hasDestination = false;
    bool _arrived = false;
    bool _isStopped = false;
    FoundTarget _target;
};

}  // namespace Engine
