/*
 * Gathers the reasons to stand still into one answer and sends it to the train on each engaged
 * tick, true or false, so the pause lifts as soon as no reason remains. The same tick also shows
 * or hides the upgrade row according to the station menu.
 */
#include "train/autopilot/BlockedPauseRule.h"

#include "stations/IStationMenu.h"
#include "train/TrainController.h"
#include "train/autopilot/AutopilotContext.h"
#include "train/autopilot/PlayerViewState.h"
#include "hud/GameplayScreen.h"
#include "hud/windows/progress/UpgradeStatsView.h"
#include "customization/ui/CustomizationWindow.h"
#include "economy/ui/shop/ShopWindow.h"
#include "world/map/MapController.h"

namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules {

bool BlockedPauseRule::ShouldPause(AutopilotContext& context) const {
    if (auto* map = context.MapController(); map && map->IsShowLocationRunning()) return true;
    if (!IsPlayerDriving(_playerController)) return true;
    // Sees only requests made earlier in the same pass, because the context clears the flag when a
    // pass begins.
    if (context.HoldRequested) return true;
    if (auto* screen = context.GameplayScreen()) {
        if (auto* shop = screen->Shop(); shop && shop->IsOpen()) return true;
        if (auto* depot = screen->Customization(); depot && depot->IsOpen()) return true;
    }
    auto* menu = context.StationMenu();
    return menu && menu->IsOpen();
}

void BlockedPauseRule::Tick(AutopilotContext& context) {
    // Locked means engaged here; a disengaged rule leaves the pause value as it is.
    if (!IsLocked()) return;
    auto* train = context.Train();
    if (!train) return;
    train->SetIdlePaused(ShouldPause(context));
    // The train-upgrade row makes room for the station menu while it is open.
    if (auto* upgrades = context.UpgradeStats()) {
        auto* menu = context.StationMenu();
        if (menu && menu->IsOpen())
            upgrades->HideForStationPopup();
        else
            upgrades->ShowAfterStationPopup();
    }
}

}  // namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules
