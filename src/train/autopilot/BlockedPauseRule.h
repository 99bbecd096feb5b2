#pragma once
// Holds the idle train still while the player is busy elsewhere: the camera shows a place, the
// player left the driving view, or a rule asked for a hold.
#include "platform/di/Hooks.h"
#include "train/autopilot/IAutopilotRule.h"

namespace Game::Runtime::Gameplay::Player {
class PlayerController;
}

namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules {

class BlockedPauseRule final : public AutopilotRuleBase {
public:
    using DiInterfaces = Engine::Di::Interfaces<IAutopilotRule>;

    explicit BlockedPauseRule(Player::PlayerController& playerController) : _playerController(playerController) {}

    int Order() const override { return 50; }
    void Tick(AutopilotContext& context) override;
    bool ShouldPause(AutopilotContext& context) const;

private:
    Player::PlayerController& _playerController;
};

}  // namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules
