/*
 * Samples the spline at the tracer's percent and writes the resulting pose to the object.
 * UpdateSample evaluates into _result, then ApplyMotion adds the offsets and sets the transform,
 * so they must run in that order. Both skip work that would change nothing: the sample is tied to
 * a spline, table version and percent, and the placement to a sample number, the offsets and the
 * pose left behind. Without a spline, neither does anything.
 */
#include "platform/spline/SplineTracer.h"

#include "platform/core/GameObject.h"
#include "platform/core/SameBits.h"
#include "platform/core/Log.h"
#include "platform/spline/SplineComputer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

void SplineTracer::Awake() { RebuildImmediate(); }

void SplineTracer::SetSpline(SplineComputer* spline) {
    _spline = spline;
    // Nodes still pending were met on the spline being left.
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
    // With a clip range of 0.2..0.6, full percent 0.3 becomes 0.25; places outside the range go to
    // its nearer end.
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
    // Forgetting both the sampled spline and the placed sample forces a fresh evaluation and a
    // fresh write, even where nothing seems to have changed.
    _sampledSpline = nullptr;
    _placed.sample = 0;
    UpdateSample();
    ApplyMotion();
}

void SplineTracer::UpdateSample() {
    SplineComputer* s = _spline.Get();
    if (!s) return;
    const double percent = UnclipPercent(_percent);
    const uint64_t table = s->TableVersion();
    // The pointer is only compared, never followed, and table versions are unique across splines,
    // so another spline at the same address cannot pass for the old one.
    if (s == _sampledSpline && table == _sampledTable && SameBits(percent, _sampledPercent))
        return;
    s->Evaluate(percent, _result, _tableCursor);
    _sampledSpline = s;
    _sampledTable = table;
    _sampledPercent = percent;
    // A new number makes the kept placement out of date; counting from 1 leaves 0 free to mean
    // that nothing is kept.
    ++_sampleCount;
}

bool SplineTracer::IsPlaced() const {
    if (_placed.sample != _sampleCount || _placed.sample == 0) return false;
    if (!SameBits(MotionOffset, _placed.motionOffset) || !SameBits(RotationOffset, _placed.rotationOffset) ||
        ApplyPosition != _placed.applyPosition || ApplyRotation != _placed.applyRotation)
        return false;
    return _placed.pose.Holds(transform());
}

void SplineTracer::KeepPlacement() {
    _placed.sample = _sampleCount;
    _placed.motionOffset = MotionOffset;
    _placed.rotationOffset = RotationOffset;
    _placed.applyPosition = ApplyPosition;
    _placed.applyRotation = ApplyRotation;
    _placed.pose.Keep(transform());
}

void SplineTracer::ApplyRotationOffset() {
    if (!_spline || !ApplyRotation) return;
    if (IsPlaced()) return;
    // The Euler angles are converted again only when they change; ApplyMotion shares this cached
    // rotation.
    if (RotationOffset != _offsetDegrees) {
        _offsetDegrees = RotationOffset;
        _offsetRotation = EulerToQuat(RotationOffset);
    }
    // The kept placement stays as it was: it still tells whether the object stands as that
    // placement left it.
    transform().SetRotation(ResultRotation() * _offsetRotation);
}

void SplineTracer::ApplyMotion() {
    if (!_spline) return;
    if (IsPlaced()) return;
    Transform& t = transform();
    // The offset follows the sample's own right and up, so it turns with the curve and is not
    // scaled by the sample's size.
    const glm::vec3 position = _result.position + _result.right * MotionOffset.x + _result.up * MotionOffset.y;
    if (!ApplyRotation) {
        if (ApplyPosition) t.SetPosition(position);
        KeepPlacement();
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
    KeepPlacement();
}

void SplineTracer::FinishMotion() {
    // The nodes stay pending while the motion handlers run, so they can tell a switch is coming.
    OnMotionApplied();
    if (_passed.empty()) return;
    // Handlers get a copy, so one that calls SetSpline, which clears _passed, does not empty the
    // list being read.
    const std::vector<PassedNode> passed = _passed;
    OnNodePassed(passed);
    _passed.clear();
}

}  // namespace Engine
