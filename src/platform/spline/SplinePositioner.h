#pragma once
// Holds an object at one place of a spline: a percent, or a distance from the start of the
// clipped range that survives the spline changing length. Re-placed every frame, so it stays put
// when the spline moves.
#include "platform/spline/SplineTracer.h"

namespace Engine {

class SplinePositioner : public SplineTracer {
public:
    enum class Mode { Percent, Distance };

    Mode PositionMode() const { return _mode; }
    void SetPercent(double percent) override;
    void SetDistance(double distance);
    double Distance() const;

protected:
    void Update() override;

private:
    void Resolve();

    Mode _mode = Mode::Percent;
    double _distance = 0.0;
};

}  // namespace Engine
