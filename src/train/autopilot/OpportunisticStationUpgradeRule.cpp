/*
 * Tracks an offer with two handles: _prompt is the station whose menu is open as an offer,
 * _handled the one not to be offered again. Each tick first settles a running offer, then
 * considers a new one. _handled is dropped once the current station differs from it, even if there
 * is none, which makes a later return eligible again.
 */
#include "train/autopilot/OpportunisticStationUpgradeRule.h"

#include "quests/workers/UpgradeStationMainQuestWorker.h"
#include "stations/IStationMenu.h"
#include "stations/StationController.h"
#include "stations/StationUpgradeProvider.h"
#include "stations/progression/ProgressionTask.h"
#include "train/autopilot/AutopilotContext.h"
#include "train/upgrades/IUpgradePanel.h"
#include "world/map/MapController.h"

namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules {

bool OpportunisticStationUpgradeRule::HasRunnableUpgrade(const Stations::StationController& station) {
    const auto* provider = station.UpgradeViewModel();
    const auto* task = provider ? provider->CurrentTask() : nullptr;
    // A station with no provider or no current task simply has nothing to offer.
    return task && task->CanRun();
}

bool OpportunisticStationUpgradeRule::QuestHandlesStation(AutopilotContext& context,
                                                          const Stations::StationController& station) {
    // An upgrade quest gathers what its build lacks and opens its station's menu itself.
    const auto* quest = dynamic_cast<const Quests::UpgradeStationMainQuestWorker*>(context.ActiveWorker);
    // Compares addresses, so only a quest aimed at this very station object counts.
    return quest && quest->TargetStation() == &station;
}

bool OpportunisticStationUpgradeRule::MenuShows(const Stations::IStationMenu* menu,
                                                const Stations::StationController* station) {
    return menu && station && menu->IsOpen() && menu->CurrentStation() == station;
}

void OpportunisticStationUpgradeRule::Tick(AutopilotContext& context) {
    if (!IsLocked() || !context.GameplayScreen()) return;
    auto* map = context.MapController();
    Stations::StationController* station = map ? map->GetPathManager().GetCurrentStation() : nullptr;
    auto* menu = context.StationMenu();

    // The player opened this station's menu: it is not offered on top.
    if (station && MenuShows(menu, station)) _handled = station;

    if (auto* prompt = _prompt.Get()) {
        // The offer lasts only while all four conditions hold; the hold has to be requested anew
        // each pass because the context resets it.
        if (MenuShows(menu, prompt) && HasRunnableUpgrade(*prompt) && !prompt->IsBoardingLocked() && station == prompt) {
            context.RequestHold();
            return;
        }
        // Started, closed or left: the offer is over.
        if (MenuShows(menu, prompt)) menu->Hide();
        if (auto* upgrades = context.UpgradeStats()) upgrades->ShowAfterStationPopup();
        // Marking the station keeps the code below from reopening the menu in this same tick.
        _handled = prompt;
        _prompt = nullptr;
    }

    // The train has left the station it was offered at: the next one may be offered again.
    if (_handled && station != _handled.Get()) _handled = nullptr;
    if (station && QuestHandlesStation(context, *station)) return;
    if (!station || station == _handled.Get() || (menu && menu->IsOpen()) || !station->IsActive() ||
        station->IsBoardingLocked())
        return;
    if (!HasRunnableUpgrade(*station)) return;
    // Runs after the quest rule, so at equal priority 0 this target replaces the quest's. It is
    // set before the nearness check because the train may still have to drive to the station's
    // centre.
    if (context.ActiveDeliveryType() == DeliveryType::Suction) context.SetNavigation(&station->transform(), true, 0);
    if (!station->IsTrainStayNearStation()) return;
    if (!menu) return;
    menu->Show(*station, false);
    if (auto* upgrades = context.UpgradeStats()) upgrades->HideForStationPopup();
    // Both are set together, so the station stays marked when the prompt ends.
    _prompt = _handled = station;
    context.RequestHold();
}

}  // namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules
