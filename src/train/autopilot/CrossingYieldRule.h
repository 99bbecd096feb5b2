#pragma once
// Waits before a level crossing that cars occupy, re-deciding every pass, so the hold lasts
// exactly as long as the cars do.
#include "platform/di/Hooks.h"
#include "train/autopilot/IAutopilotRule.h"

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace Engine::Di {
class Container;
}

namespace Game::Runtime::Gameplay::GameMode::Autopilot {
class ICrossingTraffic;
}

namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules {

class CrossingYieldRule final : public AutopilotRuleBase {
public:
    using DiInterfaces = Engine::Di::Interfaces<IAutopilotRule>;
    static constexpr float CrossingDetectDistance = 18.0f;
    static constexpr float CrossingLateralTolerance = 5.0f;
    static constexpr float CrossingOccupancyRadius = 6.0f;
    static constexpr float BaseStopOffset = 8.0f;
    static constexpr float BrakeReactionSeconds = 0.05f;
    static constexpr float DecisionLookaheadSeconds = 0.5f;
    static constexpr float DetectMargin = 3.0f;

    explicit CrossingYieldRule(Engine::Di::Container& container) : _container(container) {}

    int Order() const override { return 30; }
    bool TickEveryFrame() const override { return true; }
    void Tick(AutopilotContext& context) override;

    static float StopOffset(float speed);
    static float LookAhead(float speed);
    // The nearest crossing ahead within the look-ahead and the lateral tolerance, if any.
    static std::optional<glm::vec3> FindCrossingAhead(const std::vector<glm::vec3>& crossings, const glm::vec3& front,
                                                      const glm::vec3& forward, float lookAhead);

private:
    Engine::Di::Container& _container;
    ICrossingTraffic* _traffic = nullptr;
};

}  // namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules
