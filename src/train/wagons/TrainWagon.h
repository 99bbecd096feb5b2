#pragma once
// A wagon's rail tracer. On the locomotive it places the whole chain after every motion step:
// each wagon a fixed arc distance behind the one in front, along the rails the locomotive took,
// switching splines at junction nodes.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/spline/Node.h"
#include "platform/spline/SplineComputer.h"
#include "platform/spline/SplineTracer.h"

#include <optional>

namespace Game::Runtime::Gameplay::World {
class JunctionSwitchPath;
}

namespace Game::Runtime::Gameplay::Train {

class WagonView;

class TrainWagon : public Engine::Component {
public:
    bool isEngine = false;
    TrainWagon* back = nullptr;
    float WagonsOffset = 0.1f;
    WagonView* view = nullptr;
    float ExtraBackOffset = 0.0f;

    Engine::SplineTracer* Tracer() const { return _tracer; }
    void SetTracer(Engine::SplineTracer* tracer);

    bool reverse() const { return _reverse; }
    void set_reverse(bool value);
    void Invert();
    // Turns the model to face the unreversed running way after the tracer was placed.
    void ApplyFacing();
    // Unit direction the wagon travels in along its spline.
    glm::vec3 TravelForward() const;

    void Refresh() { UpdateOffsets(); }
    void UpdateOffsets();

    // The connection the locomotive goes on along at a node, or none to stay.
    std::optional<Engine::Node::Connection> LocomotiveSwitch(Engine::Node& node, const Engine::Node::Connection& arrivedOn);
    // Switches this wagon at a node reached along `arrivingOn` (the rail the chain is measured on);
    // the control point index on the spline it continues on, or -1 when the node leads nowhere
    // (nothing changes then).
    int OnJunction(Engine::Node& node, const Engine::SplineComputer* arrivingOn);
    // A node without a switch that joins two rails end to end: the rails go on along the
    // connection that is not on `arrivingOn`. None for any other node.
    static std::optional<Engine::Node::Connection> PlainJointExit(const Engine::Node& node,
                                                                  const Engine::SplineComputer* arrivingOn);
    void SwitchSpline(const Engine::Node::Connection& from, const Engine::Node::Connection& to);

    // The first index from `start` that carries a node, stepping forward or backward; -1 for none.
    static int FindNextNode(const Engine::SplineComputer& spline, int start, bool forward);
    // Travels `distance` from `p` in `dir`, stopping at `bound` when given (the next node) and
    // wrapping across the seam of a closed spline; `covered` is the distance actually travelled.
    static double TravelClamped(const Engine::SplineComputer& spline, double p, double distance,
                                Engine::SplineDirection dir, std::optional<double> bound, double& covered, bool loop);

    // Full-range percent of the tracer on its spline.
    double FullPercent() const;
    void SetFullPercent(double percent);

protected:
    void Awake() override;

private:
    World::JunctionSwitchPath* JunctionOf(Engine::Node& node);

    Engine::SplineTracer* _tracer = nullptr;
    bool _reverse = false;
    Engine::Node* _lastNode = nullptr;
    World::JunctionSwitchPath* _cachedJunction = nullptr;
    Engine::Subscription _motionSubscription;
};

}  // namespace Game::Runtime::Gameplay::Train
