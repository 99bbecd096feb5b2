/*
 * Pins control points of several splines to the position of one object. The link is stored on both
 * sides, as a connection here and as a slot in the spline, and the node's methods keep the two in
 * step by changing their own list and then calling ConnectNode or DisconnectNode. Awake registers
 * for transform moves; while the node is enabled, a move goes through FollowPosition to
 * UpdateConnectedPoints, which writes the new position into the splines.
 */
#include "platform/spline/Node.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/spline/SplineComputer.h"

#include <algorithm>

namespace Engine {

bool Node::AddConnection(SplineComputer& spline, int pointIndex) {
    if (pointIndex < 0 || pointIndex >= spline.PointCount()) {
        Log::Warning("[Node] {}: spline {} has no point {}; not connected", gameObject().Name(),
                     spline.gameObject().Name(), pointIndex);
        return false;
    }
    if (HasConnection(spline, pointIndex)) return true;
    // The old node has to let go first: a spline's slot holds one node, and ConnectNode simply
    // overwrites it.
    if (Node* previous = spline.GetNode(pointIndex); previous && previous != this)
        previous->RemoveConnection(spline, pointIndex);
    _connections.push_back({Handle<SplineComputer>(spline), pointIndex});
    spline.ConnectNode(pointIndex, this);
    spline.SetPointPosition(pointIndex, transform().Position());
    _lastPosition = transform().Position();
    _placed = true;
    return true;
}

void Node::RemoveConnection(SplineComputer& spline, int pointIndex) {
    const Connection key{Handle<SplineComputer>(spline), pointIndex};
    auto it = std::find(_connections.begin(), _connections.end(), key);
    if (it == _connections.end()) return;
    _connections.erase(it);
    spline.DisconnectNode(pointIndex, this);
}

bool Node::HasConnection(const SplineComputer& spline, int pointIndex) const {
    return std::any_of(_connections.begin(), _connections.end(), [&](const Connection& c) {
        return c.spline.Get() == &spline && c.pointIndex == pointIndex;
    });
}

void Node::ClearConnections() {
    // The list is emptied before the splines are told, so the node already counts as unconnected
    // during those calls.
    auto connections = std::move(_connections);
    _connections.clear();
    for (auto& c : connections)
        if (SplineComputer* s = c.spline.Get()) s->DisconnectNode(c.pointIndex, this);
}

std::vector<Node::Connection> Node::GetConnections() const {
    std::vector<Connection> out;
    out.reserve(_connections.size());
    for (auto& c : _connections)
        if (c.spline) out.push_back(c);
    return out;
}

const Node::Connection* Node::FindConnection(const SplineComputer& spline) const {
    for (auto& c : _connections)
        if (c.spline.Get() == &spline) return &c;
    return nullptr;
}

void Node::UpdateConnectedPoints() {
    const glm::vec3 position = transform().Position();
    for (auto& c : _connections)
        if (SplineComputer* s = c.spline.Get()) s->SetPointPosition(c.pointIndex, position);
    _lastPosition = position;
    _placed = true;
}

Node::~Node() {
    // OnDestroy clears the flag, so the listener is not removed a second time here.
    if (_listening) transform().RemoveListener(*this);
}

void Node::Awake() {
    transform().AddListener(*this);
    _listening = true;
}

// A node moved while it was off catches up when it comes back.
void Node::OnEnable() { FollowPosition(); }

void Node::OnTransformMoved(Transform&) {
    if (IsActiveAndEnabled()) FollowPosition();
}

void Node::FollowPosition() {
    // `_placed` stays false until points have been put on the node, so `_lastPosition` is not
    // compared before it holds a real position.
    if (_placed && transform().Position() != _lastPosition) UpdateConnectedPoints();
}

void Node::OnDestroy() {
    transform().RemoveListener(*this);
    _listening = false;
    ClearConnections();
}

}  // namespace Engine
