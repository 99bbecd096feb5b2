#pragma once
// A junction: one place shared by control points of several splines. Each connection names a
// spline and the index of its point here; a follower that arrives at the node can go on along
// any of them. Moving the node's object (or a parent) moves the connected points with it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {

class SplineComputer;

class Node : public Component, private ITransformListener {
public:
    ~Node() override;

    struct Connection {
        Handle<SplineComputer> spline;
        int pointIndex = -1;

        SplineComputer* Spline() const { return spline.Get(); }
        bool operator==(const Connection& other) const {
            return spline.Get() == other.spline.Get() && pointIndex == other.pointIndex;
        }
    };

    // Joins the point to this node and moves it (with its handles) onto the node's position.
    // A point already held by another node leaves that node first.
    bool AddConnection(SplineComputer& spline, int pointIndex);
    void RemoveConnection(SplineComputer& spline, int pointIndex);
    bool HasConnection(const SplineComputer& spline, int pointIndex) const;
    void ClearConnections();
    // Connections whose spline still exists, in the order they were added.
    std::vector<Connection> GetConnections() const;
    // The first connection on `spline`, or none.
    const Connection* FindConnection(const SplineComputer& spline) const;

    // Puts every connected point on the node again; runs by itself when the node moves.
    void UpdateConnectedPoints();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnTransformMoved(Transform& transform) override;
    void FollowPosition();

private:
    std::vector<Connection> _connections;
    glm::vec3 _lastPosition{0.0f};
    bool _placed = false;
    bool _listening = false;
};

}  // namespace Engine
