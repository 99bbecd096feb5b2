#pragma once
// Offers the upgrade of the station the idle train stands at, once per visit: the station menu
// opens and the train waits while the player decides. Once the player starts the upgrade, closes
// the menu or the train leaves, the offer ends and that station waits for the train's next visit
// elsewhere first.
#include "platform/core/Object.h"
#include "platform/di/Hooks.h"
#include "train/autopilot/IAutopilotRule.h"

namespace Game::Runtime::Gameplay::Stations {
class IStationMenu;
class StationController;
}  // namespace Game::Runtime::Gameplay::Stations

namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules {

class OpportunisticStationUpgradeRule final : public AutopilotRuleBase {
public:
    using DiInterfaces = Engine::Di::Interfaces<IAutopilotRule>;

    int Order() const override { return 60; }
    bool TickEveryFrame() const override { return true; }
    void Tick(AutopilotContext& context) override;

    Stations::StationController* Prompt() const { return _prompt.Get(); }
    Stations::StationController* Handled() const { return _handled.Get(); }

private:
    // The station's upgrade as a build task that can start now.
    static bool HasRunnableUpgrade(const Stations::StationController& station);
    // Whether the active main quest upgrades this station (it steers there and offers it itself).
    static bool QuestHandlesStation(AutopilotContext& context, const Stations::StationController& station);
    static bool MenuShows(const Stations::IStationMenu* menu, const Stations::StationController* station);

    Engine::Handle<Stations::StationController> _prompt;
    Engine::Handle<Stations::StationController> _handled;
};

}  // namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules
