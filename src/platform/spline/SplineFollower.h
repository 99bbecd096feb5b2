#pragma once
// A tracer that moves itself: at FollowSpeed units per second in its direction, each Update of the
// scene, or by Step when the owner drives it. At the ends it stops, loops or turns back; the nodes it
// meets are reported after the step, and a node switch can send it on along another connection with
// the distance it had left.
#include "platform/spline/Node.h"
#include "platform/spline/SplineTracer.h"

#include <functional>
#include <optional>

namespace Engine {

enum class FollowerWrapMode { Clamp, Loop, PingPong };

class SplineFollower : public SplineTracer {
public:
    // Asked at each node met during a step: the connection to go on along, or none to stay.
    using NodeSwitch = std::function<std::optional<Node::Connection>(Node& node, const Node::Connection& arrivedOn)>;

    bool Follow = true;      // false: Step and Update do nothing
    bool AutoUpdate = true;  // false: only Step moves it (the owner drives it)
    FollowerWrapMode WrapMode = FollowerWrapMode::Clamp;

    float FollowSpeed() const { return _followSpeed; }
    // A negative speed turns the follower backward, a positive one forward; 0 keeps the direction.
    void SetFollowSpeed(float speed);

    void Restart(double percent = 0.0) { SetPercent(percent); }
    // Places it `distance` units from the start of its clipped range.
    void SetDistance(double distance);

    // Moves by |FollowSpeed| x deltaTime (when Follow is on).
    void Step(float deltaTime);
    // Moves `distance` units in the current direction now, with node and end handling.
    void Move(double distance);

    void SetNodeSwitch(NodeSwitch nodeSwitch) { _nodeSwitch = std::move(nodeSwitch); }

    // Raised once on arriving at the end (or the beginning), with the percent reached.
    Event<double> OnEndReached;
    Event<double> OnBeginningReached;

protected:
    void Update() override;

private:
    struct Crossing {
        int pointIndex;
        double percent;
        double distance;
    };
    void CollectCrossings(const SplineComputer& spline, double from, double to, std::vector<Crossing>& out) const;
    void SwitchTo(const Node::Connection& target, const Node::Connection& arrivedOn);

    float _followSpeed = 0.0f;
    NodeSwitch _nodeSwitch;
    std::vector<Crossing> _crossings;  // reused between steps
};

}  // namespace Engine
