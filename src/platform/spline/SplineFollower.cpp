/*
 * Turns elapsed time or a given distance into motion along a spline. Step makes a distance from
 * the speed, and Move spends it in passes that end at a switching node, at an end of the clipped
 * range or where the distance runs out. CollectCrossings lists the nodes of a pass in the order
 * met, and SwitchTo sets spline, direction and percent for the next pass. A pass reckons in
 * full-range percent, while _percent stays in the clipped range. The object is placed once, after
 * the last pass, and only then do the events run.
 */
#include "platform/spline/SplineFollower.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/spline/SplineComputer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
constexpr double kEpsilon = 1e-9;
}

void SplineFollower::SetFollowSpeed(float speed) {
    if (!std::isfinite(speed)) {
        Log::Warning("[SplineFollower] {}: speed {} ignored, stopping", gameObject().Name(), speed);
        _followSpeed = 0.0f;
        return;
    }
    _followSpeed = speed;
    if (speed < 0.0f) _direction = SplineDirection::Backward;
    if (speed > 0.0f) _direction = SplineDirection::Forward;
}

void SplineFollower::SetDistance(double distance) {
    SplineComputer* s = Spline();
    if (!s) return;
    // Percent is a share of arc length, so the clipped range starts ClipFrom x Length units along.
    // With length 100, clip 0.25..0.75 and distance 10, that is 35 units, percent 0.35, and 0.2
    // within the range.
    SetPercent(ClipPercent(s->DistanceToPercent(ClipFrom() * s->Length() + distance)));
}

void SplineFollower::Update() {
    if (AutoUpdate) Step(Time::DeltaTime());
}

void SplineFollower::Step(float deltaTime) {
    // The negated comparison turns away a NaN deltaTime as well as a negative one.
    if (!Follow || !(deltaTime >= 0.0f)) return;
    Move(std::abs(static_cast<double>(_followSpeed)) * deltaTime);
}

void SplineFollower::CollectCrossings(const SplineComputer& spline, double from, double to,
                                      std::vector<Crossing>& out) const {
    out.clear();
    const bool forward = to >= from;
    const double length = spline.Length();
    for (int index : spline.GetNodePoints()) {
        double p = spline.GetPointPercent(index);
        if (index == 0 && spline.IsClosed() && forward) p = 1.0;  // the seam is met at the end
        // The start is excluded and the end included, so a node the pass begins on, such as one
        // just switched at, is not met again, while one exactly at the end is.
        const bool crossed = forward ? (p > from + kEpsilon && p <= to + kEpsilon)
                                     : (p < from - kEpsilon && p >= to - kEpsilon);
        if (crossed) out.push_back({index, p, std::abs(p - from) * length});
    }
    // Node points come by ascending index, which is the wrong order for backward travel and for
    // the seam moved to 1.0.
    std::sort(out.begin(), out.end(), [](const Crossing& a, const Crossing& b) { return a.distance < b.distance; });
}

void SplineFollower::SwitchTo(const Node::Connection& target, const Node::Connection& arrivedOn) {
    SplineComputer* from = arrivedOn.Spline();
    SplineComputer* to = target.Spline();
    const int last = to->PointCount() - 1;
    if (!to->IsClosed() && target.pointIndex == 0) {
        _direction = SplineDirection::Forward;  // the only way away from the node
    } else if (!to->IsClosed() && target.pointIndex == last) {
        _direction = SplineDirection::Backward;
    } else {
        // Through a point inside the spline: splines that meet head to head run against each other.
        const glm::vec3 fromForward = from->EvaluatePoint(arrivedOn.pointIndex).forward;
        const glm::vec3 toForward = to->EvaluatePoint(target.pointIndex).forward;
        if (glm::dot(fromForward, toForward) < 0.0f) InvertDirection();
    }
    double p = to->GetPointPercent(target.pointIndex);
    // Point 0 of a closed spline stands at both 0 and 1; backward travel has to start from 1, as
    // nothing lies before 0.
    if (to->IsClosed() && target.pointIndex == 0 && _direction == SplineDirection::Backward) p = 1.0;
    _spline = to;
    _percent = ClipPercent(p);
}

void SplineFollower::Move(double distance) {
    if (!std::isfinite(distance)) {
        Log::Warning("[SplineFollower] {}: move of {} ignored", gameObject().Name(), distance);
        return;
    }
    if (distance < 0.0) {
        InvertDirection();
        Move(-distance);
        InvertDirection();
        return;
    }
    std::vector<std::pair<bool, double>> ends;  // (end rather than beginning, percent)
    double remaining = distance;
    // Each pass runs to an end or a switching node; the guard stops a zero-length loop of nodes.
    for (int pass = 0; pass < 256 && Spline(); ++pass) {
        SplineComputer& s = *Spline();
        const double length = s.Length();
        if (length <= 0.0) break;
        const bool forward = _direction == SplineDirection::Forward;
        const double from = UnclipPercent(_percent);
        const double end = forward ? ClipTo() : ClipFrom();
        const double available = std::abs(end - from) * length;
        // With length 10, percent 0.9, 3 units to go forward and no clipping, 1 unit is available:
        // this pass takes 1, and in Loop mode the next starts at 0 and takes the other 2 to reach
        // 0.2.
        const double step = std::min(remaining, available);
        const bool reachesEnd = step >= available - kEpsilon * length;
        const double to = reachesEnd ? end : from + Sign(_direction) * step / length;

        // Standing still crosses nothing: no point lies beyond `from` and at or before itself.
        if (to == from)
            _crossings.clear();
        else
            CollectCrossings(s, from, to, _crossings);
        bool switched = false;
        for (const Crossing& c : _crossings) {
            Node* node = s.GetNode(c.pointIndex);
            if (!node) continue;
            // Recorded before the switch is asked, so a node is reported whether or not the
            // follower leaves the spline there.
            _passed.push_back({Handle<Node>(node), c.pointIndex, c.percent, Handle<SplineComputer>(s)});
            if (!_nodeSwitch) continue;
            const Node::Connection arrivedOn{Handle<SplineComputer>(s), c.pointIndex};
            std::optional<Node::Connection> target = _nodeSwitch(*node, arrivedOn);
            if (!target || !target->Spline() || *target == arrivedOn) continue;
            if (target->pointIndex < 0 || target->pointIndex >= target->Spline()->PointCount()) {
                Log::Warning("[SplineFollower] {}: node {} offered point {} that its spline lacks; staying",
                             gameObject().Name(), node->gameObject().Name(), target->pointIndex);
                continue;
            }
            // Only the way to the node is used up; the rest is run on the new spline, and later
            // crossings of the old one are dropped.
            remaining = std::max(0.0, remaining - c.distance);
            SwitchTo(*target, arrivedOn);
            switched = true;
            break;
        }
        if (switched) continue;

        _percent = ClipPercent(to);
        remaining -= step;
        if (!reachesEnd) break;
        // A follower already resting at an end takes no step, so the end is not reported again on
        // each update.
        if (step > 0.0) ends.emplace_back(forward, to);
        if (remaining <= kEpsilon) break;
        if (WrapMode == FollowerWrapMode::Clamp) break;
        if (WrapMode == FollowerWrapMode::Loop)
            _percent = forward ? 0.0 : 1.0;
        else
            InvertDirection();
        if (available <= 0.0 && ClipTo() - ClipFrom() <= 0.0) break;
    }
    UpdateSample();
    ApplyMotion();
    FinishMotion();
    for (auto& [isEnd, percent] : ends) {
        if (isEnd)
            OnEndReached(percent);
        else
            OnBeginningReached(percent);
    }
}

}  // namespace Engine
