#pragma once
// A marker standing at one place of a rail spline: stations, depots and crossings carry one so
// the rail lines and the rail graph know which spline they belong to.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/spline/SplineComputer.h"

#include <glm/glm.hpp>

namespace Game::Runtime::Util {

enum class OnSplineOrientation { Forward = 0, Backward = 1 };

class OnSplinePositioner : public Engine::Component {
public:
    Engine::Handle<Engine::SplineComputer> spline;
    bool movement = true;
    float splinePercent = 0.7f;
    OnSplineOrientation _orientation = OnSplineOrientation::Forward;
    bool moveBuildingPlot = false;
    bool dontCreateNodeInGraph = false;

    Engine::SplineComputer* Spline() const { return spline.Get(); }
    // The designer percent while the marker moves with the spline; otherwise where the marker
    // stands, projected onto the whole spline.
    double Percent() const;
    glm::vec3 Position() const;
    bool DontCreateNodeInGraph() const { return dontCreateNodeInGraph; }
};

}  // namespace Game::Runtime::Util
