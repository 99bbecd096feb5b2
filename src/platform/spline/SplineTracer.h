#pragma once
// Base of everything that sits on a spline: which spline, which way it faces, where it is, and
// how its object is placed there (offset across the spline, extra rotation). The percent is in
// the tracer's clipped range [ClipFrom, ClipTo] of the spline, 0..1 by default.
#include "platform/core/Component.h"
#include "platform/core/KeptPose.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/spline/LookRotationCache.h"
#include "platform/spline/Node.h"
#include "platform/spline/SplineSample.h"
#include "platform/spline/SplineTypes.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <vector>

namespace Engine {

class SplineComputer;

class SplineTracer : public Component {
public:
    // A node met during one motion step, with the point index it sits at on the tracer's spline.
    struct PassedNode {
        Handle<Node> node;
        int pointIndex = -1;
        double percent = 0.0;  // full range of the spline it was met on
        Handle<SplineComputer> spline;
    };

    SplineComputer* Spline() const { return _spline.Get(); }
    // Takes the spline, keeps the percent and places the object at once.
    void SetSpline(SplineComputer* spline);

    SplineDirection Direction() const { return _direction; }
    void SetDirection(SplineDirection direction) { _direction = direction; }
    void InvertDirection() { _direction = Inverted(_direction); }

    double ClipFrom() const { return _clipFrom; }
    double ClipTo() const { return _clipTo; }
    void SetClipRange(double from, double to);
    double ClipPercent(double fullPercent) const;    // spline percent -> tracer percent
    double UnclipPercent(double clippedPercent) const;  // tracer percent -> spline percent

    double GetPercent() const { return _percent; }
    // Places the tracer without crossing anything in between: no node or end events.
    virtual void SetPercent(double percent);
    // Samples the spline again and re-places the object (after the spline was changed or moved).
    void RebuildImmediate();
    // Turns the object to the sample with the current RotationOffset (position kept), unless the
    // last placement already left it so with that offset.
    void ApplyRotationOffset();
    // The sample at the current place, full-range percent.
    const SplineSample& Result() const { return _result; }
    // Result().Rotation(), kept while the sample's frame stays the same.
    const glm::quat& ResultRotation() { return _look.Get(_result.forward, _result.up); }

    // Placement of the object at the sample.
    glm::vec2 MotionOffset{0.0f};    // along right (x) and up (y)
    glm::vec3 RotationOffset{0.0f};  // Euler degrees after facing the spline's forward
    bool ApplyPosition = true;
    bool ApplyRotation = true;

    // After every placement (motion step or SetPercent).
    Event<> OnMotionApplied;
    // After a motion step that met nodes, with those nodes in the order met.
    Event<const std::vector<PassedNode>&> OnNodePassed;
    // True from the end of a motion that met nodes until OnNodePassed has run.
    bool HasPendingNodes() const { return !_passed.empty(); }

protected:
    void Awake() override;
    void UpdateSample();
    void ApplyMotion();
    // Runs OnMotionApplied, then OnNodePassed when nodes were met, then forgets them.
    void FinishMotion();

    Handle<SplineComputer> _spline;
    SplineDirection _direction = SplineDirection::Forward;
    double _clipFrom = 0.0;
    double _clipTo = 1.0;
    double _percent = 0.0;
    SplineSample _result;
    std::vector<PassedNode> _passed;

private:
    // A placement is skipped when it would write what the object already holds: the sample it
    // was worked out from is unchanged, so are the offsets and switches, the object's local pose
    // is what the placement left and its parent has not moved since.
    struct Placement {
        uint64_t sample = 0;  // `_sampleCount` placed from; 0: nothing kept
        glm::vec2 motionOffset{0.0f};
        glm::vec3 rotationOffset{0.0f};
        bool applyPosition = false;
        bool applyRotation = false;
        KeptPose pose;
    };
    bool IsPlaced() const;
    void KeepPlacement();

    glm::vec3 _offsetDegrees{0.0f};  // RotationOffset as last turned into a rotation
    glm::quat _offsetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    LookRotationCache _look;
    size_t _tableCursor = 0;  // this tracer's place in its spline's arc-length table
    // The sample kept with what it was evaluated from: the same spline build at the same
    // full-range percent gives the same sample.
    const SplineComputer* _sampledSpline = nullptr;
    uint64_t _sampledTable = 0;
    double _sampledPercent = 0.0;
    uint64_t _sampleCount = 0;  // counts evaluations into `_result`
    Placement _placed;
};

}  // namespace Engine
