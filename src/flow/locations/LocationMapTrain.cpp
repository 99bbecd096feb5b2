/*
 * Spaces the wagons evenly along a spline, centred on the given distance, and turns each to the
 * rail at its own point.
 */
#include "flow/locations/LocationMapTrain.h"

#include "platform/core/Transform.h"
#include "platform/spline/SplineComputer.h"

#include <glm/gtx/norm.hpp>

#include <cmath>

namespace Game::Runtime::Systems {

// The distance is remembered even when there is no spline to place wagons on.
void LocationMapTrain::SetPosition(float distance) {
    _splineDistance = distance;
    if (!_spline) return;
    // Three wagons at distance 10 with offset 2 stand at 8, 10 and 12; two stand at 9 and 11.
    const float middle = (static_cast<float>(_wagons.size()) - 1.0f) / 2.0f;
    for (size_t i = 0; i < _wagons.size(); ++i) {
        auto* wagon = _wagons[i];
        if (!wagon) continue;
        const float along = distance + (static_cast<float>(i) - middle) * _wagonOffsetDistance;
        // Travel gets a length and a direction, so a negative distance becomes a backward run.
        const auto travel = _spline->Travel(0.0, std::fabs(along), along >= 0.0f ? Engine::SplineDirection::Forward
                                                                       : Engine::SplineDirection::Backward);
        const Engine::SplineSample sample = _spline->Evaluate(travel.percent);
        wagon->SetPosition(sample.position);
        // A frame without a sideways direction (a degenerate rail) keeps the wagon's turn.
        if (glm::length2(sample.right) >= 1e-10f) wagon->SetRotation(Engine::LookRotation(sample.right, sample.up));
    }
}

}  // namespace Game::Runtime::Systems
