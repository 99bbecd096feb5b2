/*
 * Places a chain of wagons along splines, front to back. When the tracer of an engine wagon
 * reports motion, UpdateOffsets follows the back links toward the tail, carrying a spline, a
 * percent and a direction from one wagon to the next. For each wagon it travels the coupling gap.
 * When a node cuts that gap short, OnJunction picks the way on, SwitchSpline moves the wagon's
 * tracer over, and the rest of the gap is travelled on the new rail. Each position builds on the
 * wagon in front, so the order cannot be changed.
 */
#include "train/wagons/TrainWagon.h"

#include "platform/core/GameObject.h"
#include "platform/spline/SplineFollower.h"
#include "train/wagons/WagonView.h"
#include "world/rail/JunctionSwitchPath.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace Game::Runtime::Gameplay::Train {

using Engine::SplineDirection;

namespace {
constexpr double kTolerance = 1e-6;
}

// A tracer already handed over through SetTracer is kept. isEngine has to be set before SetTracer
// runs, here or elsewhere, because the motion subscription is made only there.
void TrainWagon::Awake() {
    if (!_tracer) SetTracer(GetComponent<Engine::SplineTracer>());
    if (!view) view = GetComponent<WagonView>();
}

void TrainWagon::SetTracer(Engine::SplineTracer* tracer) {
    _tracer = tracer;
    // Dropped before anything else, so motion of the former tracer no longer moves the chain.
    _motionSubscription.Reset();
    // A wagon without isEngine gets no subscription, so being placed by UpdateOffsets does not
    // start another pass from it.
    if (!_tracer || !isEngine) return;
    _motionSubscription = _tracer->OnMotionApplied.Subscribe([this] { UpdateOffsets(); });
    if (auto* follower = dynamic_cast<Engine::SplineFollower*>(_tracer)) {
        follower->SetNodeSwitch([this](Engine::Node& node, const Engine::Node::Connection& arrivedOn) {
            return LocomotiveSwitch(node, arrivedOn);
        });
    }
}

void TrainWagon::set_reverse(bool value) {
    // Setting the same value again must do nothing, or the tracer would be inverted while the flag
    // stayed as it was.
    if (value == _reverse) return;
    // Flag and direction flip together, which keeps the facing test in ApplyFacing unchanged:
    // Forward with false becomes Backward with true, and neither counts as turned.
    _reverse = value;
    if (_tracer) {
        _tracer->InvertDirection();
        ApplyFacing();
    }
}

void TrainWagon::ApplyFacing() {
    if (!_tracer || !_tracer->Spline()) return;
    // The model faces the way the train would run unreversed: a reverse keeps every wagon where
    // it stands and turned as it was, and a wagon running backward along its spline is turned round.
    const bool backward = _tracer->Direction() == SplineDirection::Backward;
    const bool turned = backward != _reverse;
    _tracer->RotationOffset = turned ? glm::vec3(0.0f, 180.0f, 0.0f) : glm::vec3(0.0f);
    // The tracer on this object turns it, and only when its last placement did not already.
    if (&_tracer->transform() == &transform()) {
        _tracer->ApplyRotationOffset();
        return;
    }
    // Here the tracer sits on another object, so this object's rotation is composed from the
    // tracer's result. The two offsets are built once because this runs for every motion step.
    static const glm::quat kTurned = Engine::EulerToQuat({0.0f, 180.0f, 0.0f});
    static const glm::quat kStraight = Engine::EulerToQuat(glm::vec3(0.0f));
    if (_tracer->ApplyRotation) transform().SetRotation(_tracer->ResultRotation() * (turned ? kTurned : kStraight));
}

glm::vec3 TrainWagon::TravelForward() const {
    if (!_tracer) return transform().Forward();
    return _tracer->Result().forward * static_cast<float>(Engine::Sign(_tracer->Direction()));
}

// Leaves _reverse alone, unlike set_reverse, so the next ApplyFacing turns the model by 180
// degrees.
void TrainWagon::Invert() {
    if (_tracer) _tracer->InvertDirection();
}

// The chain is measured in percent of the whole spline, so the tracer's clipped percent is
// converted here and converted back in SetFullPercent.
double TrainWagon::FullPercent() const { return _tracer ? _tracer->UnclipPercent(_tracer->GetPercent()) : 0.0; }

void TrainWagon::SetFullPercent(double percent) {
    if (!_tracer) return;
    _tracer->SetPercent(_tracer->ClipPercent(percent));
    // Comes last because a spline switch may have changed the direction just before the wagon was
    // placed.
    ApplyFacing();
}

World::JunctionSwitchPath* TrainWagon::JunctionOf(Engine::Node& node) {
    // Remembers one node, including the answer that it has no switch, so repeated questions about
    // the same node skip the component search.
    if (&node != _lastNode) {
        _lastNode = &node;
        _cachedJunction = node.gameObject().GetComponent<World::JunctionSwitchPath>();
    }
    return _cachedJunction;
}

std::optional<Engine::Node::Connection> TrainWagon::LocomotiveSwitch(Engine::Node& node,
                                                                     const Engine::Node::Connection& arrivedOn) {
    World::JunctionSwitchPath* junction = JunctionOf(node);
    if (!junction) return PlainJointExit(node, arrivedOn.Spline());
    return junction->GetConnections().second;
}

std::optional<Engine::Node::Connection> TrainWagon::PlainJointExit(const Engine::Node& node,
                                                                   const Engine::SplineComputer* arrivingOn) {
    if (!arrivingOn || node.gameObject().GetComponent<World::JunctionSwitchPath>()) return std::nullopt;
    const std::vector<Engine::Node::Connection> connections = node.GetConnections();
    // With more than two ways, or both on one rail, there is no single way on without a switch.
    if (connections.size() != 2 || connections[0].Spline() == connections[1].Spline()) return std::nullopt;
    // With rail A ending at its point 4 and rail B starting at 0, arriving on A gives B at 0. Only
    // the arriving side must be a rail end; the other may lie mid-rail, and SwitchSpline then
    // compares tangents.
    for (size_t i = 0; i < 2; ++i) {
        if (connections[i].Spline() != arrivingOn) continue;
        // Only where the rail ends: a rail running on through the node keeps the train.
        const int last = arrivingOn->PointCount() - 1;
        const bool atEnd = !arrivingOn->IsClosed() && (connections[i].pointIndex == 0 || connections[i].pointIndex == last);
        if (!atEnd) return std::nullopt;
        return connections[1 - i];
    }
    return std::nullopt;
}

int TrainWagon::OnJunction(Engine::Node& node, const Engine::SplineComputer* arrivingOn) {
    if (!_tracer) return -1;
    World::JunctionSwitchPath* junction = JunctionOf(node);
    Engine::Node::Connection target;
    if (junction) {
        const auto [fromSide, toSide] = junction->GetConnections();
        // A wagon behind a forward-running locomotive meets the junction from its exit side.
        target = (isEngine || _reverse) ? toSide : fromSide;
    } else if (const auto joint = PlainJointExit(node, arrivingOn)) {
        target = *joint;
    }
    if (!target.Spline()) return -1;
    const Engine::SplineComputer* current = _tracer->Spline();
    // Looks for the connection this wagon's own spline has at the node. A wagon already on the
    // target connection is not switched again, but still gets the point index to be measured from.
    for (const auto& connection : node.GetConnections()) {
        if (connection.Spline() != current) continue;
        if (!(connection == target)) SwitchSpline(connection, target);
        break;
    }
    return target.pointIndex;
}

void TrainWagon::SwitchSpline(const Engine::Node::Connection& from, const Engine::Node::Connection& to) {
    Engine::SplineComputer* toSpline = to.Spline();
    Engine::SplineComputer* fromSpline = from.Spline();
    if (!_tracer || !toSpline || !fromSpline) return;
    // +1 where the rail starts at the node, -1 where it ends there, 0 when it runs on through it.
    auto endSide = [](const Engine::SplineComputer& spline, int index) {
        if (spline.IsClosed()) return 0;
        if (index == 0) return 1;
        return index == spline.PointCount() - 1 ? -1 : 0;
    };
    const int fromSide = endSide(*fromSpline, from.pointIndex);
    const int toSide = endSide(*toSpline, to.pointIndex);
    // Read before the spline changes, since the choice below rests on the heading along the old
    // rail.
    const SplineDirection before = _tracer->Direction();
    _tracer->SetSpline(toSpline);
    if (fromSide != 0 && toSide != 0) {
        // Rail ends meeting at any angle: heading into the old rail is heading out of the new one.
        const bool intoFrom = (before == SplineDirection::Forward ? 1 : -1) == fromSide;
        // An old rail ending here (-1) and run Forward (+1) is heading out of it, so a new rail
        // that starts here (+1) is run Forward and one that ends here (-1) Backward.
        const int wanted = intoFrom ? -toSide : toSide;
        _tracer->SetDirection(wanted > 0 ? SplineDirection::Forward : SplineDirection::Backward);
        return;
    }
    // At least one rail is closed or runs on through the node, so the ends decide nothing.
    // Tangents pointing opposite ways mean the direction must flip to keep the heading.
    const glm::vec3 a = fromSpline->EvaluatePoint(from.pointIndex).forward;
    const glm::vec3 b = toSpline->EvaluatePoint(to.pointIndex).forward;
    if (glm::dot(a, b) < 0.0f) _tracer->InvertDirection();
}

// The start point itself counts in both directions. With nodes at 2 and 5, start 3 gives 5 forward
// and 2 backward; start 6 forward gives 2 on a closed spline and -1 on an open one.
int TrainWagon::FindNextNode(const Engine::SplineComputer& spline, int start, bool forward) {
    const int count = spline.PointCount();
    if (count <= 0) return -1;
    // The points that carry a node, ascending, as the spline keeps them between changes.
    const std::vector<int>& nodes = spline.GetNodePoints();
    if (nodes.empty()) return -1;
    if (spline.IsClosed()) {
        // Brings negative starts into range too: with 8 points, -1 becomes 7.
        const int index = ((start % count) + count) % count;
        if (forward) {
            auto it = std::lower_bound(nodes.begin(), nodes.end(), index);
            return it != nodes.end() ? *it : nodes.front();  // on past the seam
        }
        auto it = std::upper_bound(nodes.begin(), nodes.end(), index);
        return it != nodes.begin() ? *std::prev(it) : nodes.back();
    }
    if (start < 0 || start >= count) return -1;
    if (forward) {
        auto it = std::lower_bound(nodes.begin(), nodes.end(), start);
        return it != nodes.end() ? *it : -1;
    }
    auto it = std::upper_bound(nodes.begin(), nodes.end(), start);
    return it != nodes.begin() ? *std::prev(it) : -1;
}

double TrainWagon::TravelClamped(const Engine::SplineComputer& spline, double p, double distance,
                                 SplineDirection dir, std::optional<double> bound, double& covered, bool loop) {
    const bool forward = dir == SplineDirection::Forward;
    auto clampToBound = [&](double from, double to) -> std::optional<double> {
        if (!bound) return std::nullopt;
        // A start exactly on the bound counts as crossing it, so a wagon standing on a node still
        // sends the next one through it. The overshoot is taken off what was covered so far, on
        // either leg.
        if (forward ? (from <= *bound && *bound < to) : (from >= *bound && *bound > to)) {
            covered -= forward ? spline.CalculateLength(*bound, to) : spline.CalculateLength(to, *bound);
            return *bound;
        }
        return std::nullopt;
    };
    const Engine::SplineTravel first = spline.Travel(p, distance, dir);
    covered = first.moved;
    if (auto stopped = clampToBound(p, first.percent)) return *stopped;
    double to = first.percent;
    const bool atSeam = forward ? std::abs(to - 1.0) < kTolerance : std::abs(to) < kTolerance;
    // The first leg ran out at the seam with distance left: of 5 units with 3 covered, the other 2
    // are travelled from the opposite end.
    if (loop && distance > covered + kTolerance && atSeam) {
        const double restart = forward ? 0.0 : 1.0;
        const Engine::SplineTravel second = spline.Travel(restart, distance - covered, dir);
        covered += second.moved;
        if (auto stopped = clampToBound(restart, second.percent)) return *stopped;
        to = second.percent;
    }
    return to;
}

void TrainWagon::UpdateOffsets() {
    if (!_tracer || !_tracer->Spline()) return;
    ApplyFacing();
    if (!back) return;
    double p = FullPercent();
    // Points from the front wagon toward the tail. Reversing inverted the tracer but left the
    // wagons standing, so the tail then lies along the tracer's direction instead of against it.
    SplineDirection dir = _reverse ? _tracer->Direction() : Engine::Inverted(_tracer->Direction());
    std::optional<double> bound;
    Engine::Node* pending = nullptr;
    int pendingIndex = -1;
    TrainWagon* w = this;
    const Engine::SplineComputer* pendingSpline = nullptr;

    for (TrainWagon* b = back; b; w = b, b = b->back) {
        Engine::SplineComputer* spline = w->_tracer ? w->_tracer->Spline() : nullptr;
        // Without a spline to measure on or a tracer to place, this wagon and those behind it stay
        // where they are.
        if (!spline || !b->_tracer) return;
        const bool closed = spline->IsClosed();
        // The node found for one wagon serves the next ones while they stay on the same spline.
        if (!pending || pendingSpline != spline) {
            const int start = spline->PercentToPointIndex(p, Engine::Inverted(dir));
            pendingIndex = FindNextNode(*spline, start, dir == SplineDirection::Forward);
            pending = pendingIndex >= 0 ? spline->GetNode(pendingIndex) : nullptr;
            pendingSpline = spline;
            bound.reset();
            if (pending) {
                double nodePercent = spline->GetPointPercent(pendingIndex);
                if (closed && pendingIndex == 0 && dir == SplineDirection::Forward) nodePercent = 1.0;
                bound = nodePercent;
            }
        }
        // WagonsOffset comes from the wagon that started the pass and applies to every coupling;
        // ExtraBackOffset belongs to the wagon in front. Offsets of 2 and 2 with the default 0.1
        // give 4.1.
        const float gap = (w->view ? w->view->BackOffset() : 0.0f) + WagonsOffset + w->ExtraBackOffset +
                          (b->view ? b->view->FrontOffset() : 0.0f);
        double covered = 0.0;
        const double reached = TravelClamped(*spline, p, gap, dir, bound, covered, closed);
        if (std::abs(covered - gap) <= 1e-4 || !pending) {
            // The whole gap fits on this spline (or it ends here): the wagon sits on it.
            if (b->_tracer->Spline() != spline) {
                b->_tracer->SetSpline(spline);
                b->_tracer->SetDirection(w->_tracer->Direction());
            }
            p = reached;
        } else {
            // Reached when the bound stopped the travel or the rail ended at the node, with part
            // of the gap left over.
            const int k = b->OnJunction(*pending, spline);
            Engine::SplineComputer* next = b->_tracer->Spline();
            if (k < 0 || !next || k >= next->PointCount() || next == spline) {
                // No way across the node: the wagon waits at the node on this spline.
                if (b->_tracer->Spline() != spline) {
                    b->_tracer->SetSpline(spline);
                    b->_tracer->SetDirection(w->_tracer->Direction());
                }
                p = reached;
            } else {
                // Taken anew because the switch may have turned the tracer round on its new rail.
                dir = b->_reverse ? b->_tracer->Direction() : Engine::Inverted(b->_tracer->Direction());
                double start = next->GetPointPercent(k);
                // Point 0 of a closed spline is both 0.0 and 1.0, and a backward walk leaves it
                // from the 1.0 end.
                if (dir == SplineDirection::Backward && next->IsClosed() && k == 0) start = 1.0;
                const std::optional<double> end = dir == SplineDirection::Forward ? 1.0 : 0.0;
                double rest = 0.0;
                // With a gap of 4 and the node 1.5 behind the wagon in front, 2.5 remain to travel
                // from the node.
                p = TravelClamped(*next, start, gap - covered, dir, end, rest, next->IsClosed());
            }
            // Forces a fresh node search for the next wagon, from where this one came to stand.
            pending = nullptr;
            pendingSpline = nullptr;
        }
        b->SetFullPercent(p);
    }
}

}  // namespace Game::Runtime::Gameplay::Train
