/*
 * Looks for the nearest crossing in front of the train and sets a traffic hold there while cars
 * occupy it. The current speed sets both how far ahead to look and how far before the crossing to
 * stop. A tick that reaches the train either sets the hold or clears it, so no hold outlives its
 * cause.
 */
#include "train/autopilot/CrossingYieldRule.h"

#include "platform/di/Container.h"
#include "train/TrainController.h"
#include "train/autopilot/AutopilotContext.h"
#include "train/autopilot/ICrossingTraffic.h"
#include "train/interactor/TrainWorldInteractor.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules {

float CrossingYieldRule::StopOffset(float speed) {
    // At speed 40 the offset is 8 + 2 = 10; from speed 80 on it stays at 12.
    return std::clamp(BaseStopOffset + BrakeReactionSeconds * speed, 8.0f, 12.0f);
}

float CrossingYieldRule::LookAhead(float speed) {
    // Speed 10 needs 5 + 8.5 + 3 = 16.5, so the minimum of 18 applies; speed 20 gives 10 + 9 + 3 =
    // 22.
    return std::max(CrossingDetectDistance, DecisionLookaheadSeconds * speed + StopOffset(speed) + DetectMargin);
}

std::optional<glm::vec3> CrossingYieldRule::FindCrossingAhead(const std::vector<glm::vec3>& crossings,
                                                              const glm::vec3& front, const glm::vec3& forward,
                                                              float lookAhead) {
    std::optional<glm::vec3> best;
    float bestAhead = 0.0f;
    for (const glm::vec3& crossing : crossings) {
        const glm::vec3 toCrossing = crossing - front;
        // The projection is a distance only if forward has unit length.
        const float ahead = glm::dot(toCrossing, forward);
        if (!(ahead > 0.0f && ahead <= lookAhead)) continue;
        // What remains after removing the forward part is the sideways offset, which rules out
        // crossings on neighbouring track.
        if (glm::length(toCrossing - forward * ahead) > CrossingLateralTolerance) continue;
        if (!best || ahead < bestAhead) {
            best = crossing;
            bestAhead = ahead;
        }
    }
    return best;
}

void CrossingYieldRule::Tick(AutopilotContext& context) {
    if (!IsLocked()) return;
    auto* train = context.Train();
    auto* interactor = context.Interactor();
    if (!_traffic) _traffic = _container.TryResolve<ICrossingTraffic>();
    if (!train || !interactor || !_traffic || !_traffic->IsReady()) {
        if (train) train->SetIdleTrafficHold(std::nullopt, -1.0f);
        return;
    }
    const float speed = train->CurrentSpeed();
    const float offset = StopOffset(speed);
    const auto crossing =
        FindCrossingAhead(_traffic->ActiveCrossingPositions(), interactor->FrontPosition(), interactor->FrontForward(),
                          LookAhead(speed));
    if (crossing && _traffic->IsCrossingOccupiedByCars(*crossing, CrossingOccupancyRadius))
        train->SetIdleTrafficHold(*crossing, offset);
    else
        train->SetIdleTrafficHold(std::nullopt, -1.0f);
}

}  // namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules
