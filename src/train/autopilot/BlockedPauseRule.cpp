#include "train/autopilot/BlockedPauseRule.h"

#include "train/TrainController.h"
#include "train/autopilot/AutopilotContext.h"
#include "train/autopilot/PlayerViewState.h"
#include "world/map/MapController.h"

namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules {

// The shop, the station menu and the depot window join this list when the HUD has them.
bool BlockedPauseRule::ShouldPause(AutopilotContext& context) const {
    if (auto* map = context.MapController(); map && map->IsShowLocationRunning()) return true;
    if (!IsPlayerDriving(_playerController)) return true;
    return context.HoldRequested;
}

void BlockedPauseRule::Tick(AutopilotContext& context) {
    if (!IsLocked()) return;
    auto* train = context.Train();
    if (!train) return;
    train->SetIdlePaused(ShouldPause(context));
}

}  // namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules
