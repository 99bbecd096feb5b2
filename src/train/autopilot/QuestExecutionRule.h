#pragma once
// Lets the active main quest steer: it runs its own idle step or names where to drive.
#include "platform/di/Hooks.h"
#include "train/autopilot/IAutopilotRule.h"

namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules {

class QuestExecutionRule final : public AutopilotRuleBase {
public:
    using DiInterfaces = Engine::Di::Interfaces<IAutopilotRule>;
    int Order() const override { return 10; }
    void Tick(AutopilotContext& context) override;
};

}  // namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules
