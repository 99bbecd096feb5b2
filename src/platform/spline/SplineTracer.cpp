#include "platform/spline/SplineTracer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/spline/SplineComputer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void SplineTracer::Awake() { RebuildImmediate(); }

void SplineTracer::SetSpline(SplineComputer* spline) {
    _spline = spline;
    _passed.clear();
    RebuildImmediate();
}

void SplineTracer::SetClipRange(double from, double to) {
    if (!std::isfinite(from) || !std::isfinite(to)) {
        Log::Warning("[SplineTracer] {}: clip range {}..{} ignored", gameObject().Name(), from, to);
        return;
    }
    from = std::clamp(from, 0.0, 1.0);
    to = std::clamp(to, 0.0, 1.0);
    if (from > to) std::swap(from, to);
    _clipFrom = from;
    _clipTo = to;
}

double SplineTracer::ClipPercent(double fullPercent) const {
    const double span = _clipTo - _clipFrom;
    if (span <= 0.0) return 0.0;
    return std::clamp((fullPercent - _clipFrom) / span, 0.0, 1.0);
}

double SplineTracer::UnclipPercent(double clippedPercent) const {
    return _clipFrom + (_clipTo - _clipFrom) * std::clamp(clippedPercent, 0.0, 1.0);
}

void SplineTracer::SetPercent(double percent) {
    if (!std::isfinite(percent)) {
        Log::Warning("[SplineTracer] {}: percent {} ignored", gameObject().Name(), percent);
        return;
    }
    _percent = std::clamp(percent, 0.0, 1.0);
    UpdateSample();
    ApplyMotion();
    OnMotionApplied();
}

void SplineTracer::RebuildImmediate() {
    UpdateSample();
    ApplyMotion();
}

void SplineTracer::UpdateSample() {
    if (SplineComputer* s = _spline.Get()) s->Evaluate(UnclipPercent(_percent), _result, _tableCursor);
}

void SplineTracer::ApplyMotion() {
    if (!_spline) return;
    Transform& t = transform();
    const glm::vec3 position = _result.position + _result.right * MotionOffset.x + _result.up * MotionOffset.y;
    if (!ApplyRotation) {
        if (ApplyPosition) t.SetPosition(position);
        return;
    }
    if (RotationOffset != _offsetDegrees) {
        _offsetDegrees = RotationOffset;
        _offsetRotation = EulerToQuat(RotationOffset);
    }
    const glm::quat rotation = ResultRotation() * _offsetRotation;
    if (ApplyPosition)
        t.SetPositionAndRotation(position, rotation);
    else
        t.SetRotation(rotation);
}

void SplineTracer::FinishMotion() {
    // The nodes stay pending while the motion handlers run, so they can tell a switch is coming.
    OnMotionApplied();
    if (_passed.empty()) return;
    const std::vector<PassedNode> passed = _passed;
    OnNodePassed(passed);
    _passed.clear();
}

}  // namespace Engine
