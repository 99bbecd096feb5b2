/*
 * Keeps either a percent or a distance as the wanted place; in distance mode Resolve works the
 * percent out again before each placement, so a change in spline length moves the percent and not
 * the distance.
 */
#include "platform/spline/SplinePositioner.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/spline/SplineComputer.h"

#include <cmath>

namespace Engine {

void SplinePositioner::SetPercent(double percent) {
    _mode = Mode::Percent;
    SplineTracer::SetPercent(percent);
}

void SplinePositioner::SetDistance(double distance) {
    if (!std::isfinite(distance)) {
        Log::Warning("[SplinePositioner] {}: distance {} ignored", gameObject().Name(), distance);
        return;
    }
    _mode = Mode::Distance;
    _distance = distance;
    Resolve();
    // The base version is called by name because this class's own SetPercent would put the mode
    // back to Percent.
    SplineTracer::SetPercent(_percent);
}

double SplinePositioner::Distance() const {
    SplineComputer* s = Spline();
    if (_mode == Mode::Distance || !s) return _distance;
    return s->CalculateLength(ClipFrom(), UnclipPercent(_percent));
}

void SplinePositioner::Resolve() {
    SplineComputer* s = Spline();
    if (!s || _mode != Mode::Distance) return;
    _percent = ClipPercent(s->DistanceToPercent(ClipFrom() * s->Length() + _distance));
}

void SplinePositioner::Update() {
    Resolve();
    RebuildImmediate();
}

}  // namespace Engine
