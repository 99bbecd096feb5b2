#include "train/autopilot/OpportunisticStationUpgradeRule.h"

#include "stations/StationController.h"
#include "train/autopilot/AutopilotContext.h"
#include "world/map/MapController.h"

namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules {

bool OpportunisticStationUpgradeRule::HasRunnableUpgrade(const Stations::StationController&) { return false; }

void OpportunisticStationUpgradeRule::Tick(AutopilotContext& context) {
    if (!IsLocked() || !context.GameplayScreen()) return;
    auto* map = context.MapController();
    Stations::StationController* station = map ? map->GetPathManager().GetCurrentStation() : nullptr;
    // The train has left the station it was offered at: the next one may be offered again.
    if (_handled && station != _handled.Get()) _handled = nullptr;
    if (!station || station == _handled.Get() || !station->IsActive() || station->IsBoardingLocked()) return;
    if (!HasRunnableUpgrade(*station)) return;
    if (context.ActiveDeliveryType() == DeliveryType::Suction) context.SetNavigation(&station->transform(), true, 0);
    if (!station->IsTrainStayNearStation()) return;
    _prompt = _handled = station;
    context.RequestHold();
}

}  // namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules
