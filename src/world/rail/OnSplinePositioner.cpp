/*
 * Gives a marker's place on its spline, either from the stored percent or by projecting its world
 * position; without a spline, projection yields 0.
 */
#include "world/rail/OnSplinePositioner.h"

#include "platform/core/GameObject.h"

namespace Game::Runtime::Util {

double OnSplinePositioner::Percent() const {
    if (movement) return splinePercent;
    auto* s = spline.Get();
    if (!s) return 0.0;
    return s->Project(Position(), 0.0, 1.0).percent;
}

glm::vec3 OnSplinePositioner::Position() const { return transform().Position(); }

}  // namespace Game::Runtime::Util
