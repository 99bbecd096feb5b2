#pragma once
// Offers the upgrade of the station the idle train stands at, once per visit: the station menu
// opens and the train waits while the player decides.
#include "platform/core/Object.h"
#include "platform/di/Hooks.h"
#include "train/autopilot/IAutopilotRule.h"

namespace Game::Runtime::Gameplay::Stations {
class StationController;
}

namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules {

class OpportunisticStationUpgradeRule final : public AutopilotRuleBase {
public:
    using DiInterfaces = Engine::Di::Interfaces<IAutopilotRule>;

    int Order() const override { return 60; }
    bool TickEveryFrame() const override { return true; }
    void Tick(AutopilotContext& context) override;

private:
    // The station's upgrade as a build task that can start now. Stations have no upgrade task
    // and the HUD no station menu yet, so there is nothing to offer until they come.
    static bool HasRunnableUpgrade(const Stations::StationController& station);

    Engine::Handle<Stations::StationController> _prompt;
    Engine::Handle<Stations::StationController> _handled;
};

}  // namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules
