/*
 * Shows two counts for the location: residents sent to the plots and finished buildings over all
 * buildings. Init starts a coroutine that sets the captions, polls the container until the map
 * exists, binds to it and makes the first count after a short delay. From then on, station and
 * building events trigger a full recount, so the texts depend on the world's current state and not
 * on a running tally.
 */
#include "train/player/LocationStatsViewPanel.h"

#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "stations/StationController.h"
#include "world/map/MapController.h"
#include "world/plots/Building.h"
#include "world/plots/BuildingPlotController.h"

#include <fmt/format.h>

namespace Game::Runtime::Gameplay::Player::View {

void LocationStatsViewPanel::Init(Engine::Di::Container& container) {
    BindWhenTheWorldStands(Engine::Handle<LocationStatsViewPanel>(this), &container, Engine::Async::LifetimeToken(*this))
        .Forget();
}

// Static, with a handle in place of this, because the panel can be destroyed while the coroutine
// is suspended; the handle is checked again after each wait before it is used.
Engine::Task<void> LocationStatsViewPanel::BindWhenTheWorldStands(Engine::Handle<LocationStatsViewPanel> self,
                                                                   Engine::Di::Container* container,
                                                                   Engine::CancellationToken token) {
    if (auto* panel = self.Get()) {
        if (panel->_buildingsText) panel->_buildingsText->SetText(::LocKeys::Buildings());
        if (panel->_totalResidentsText) panel->_totalResidentsText->SetText(::LocKeys::TotalResidents());
    }
    // The world is built by the start sequence after the HUD: ask the scope once a frame. The
    // scope and this panel end together with the scene, which cancels the wait.
    World::MapController* map = nullptr;
    while (!map) {
        co_await Engine::Async::NextFrame(token);
        if (!self) co_return;
        map = container->TryResolve<World::MapController>();
    }
    // Events can refresh the texts from here on, even before the delayed first count below.
    self->Bind(*map);
    co_await Engine::Async::Delay(FirstCountDelay, token);
    if (auto* again = self.Get()) {
        again->UpdateBuildingsCount();
        again->UpdatePeopleCount();
    }
}

void LocationStatsViewPanel::Bind(World::MapController& map) {
    _map = &map;
    // The station list is taken once, here; both counts walk this copy and stay at zero until it
    // is filled.
    _allStations = map.GetAllStations();
    for (auto* station : _allStations)
        _subscriptions += station->AddUnitToBuildingPlotEvent.Subscribe([this](Stations::StationController*) { UpdatePeopleCount(); });
    for (auto* building : AllBuildings())
        _subscriptions += building->OnCompleteBuild.Subscribe([this](bool, World::Building*) { UpdateBuildingsCount(); });
}

std::vector<World::Building*> LocationStatsViewPanel::AllBuildings() const {
    std::vector<World::Building*> buildings;
    // Stations without a plot and empty building entries are skipped, so they do not add to the
    // total either.
    for (auto* station : _allStations)
        if (auto* plot = station->BuildingPlot())
            for (auto* building : plot->Buildings())
                if (building) buildings.push_back(building);
    return buildings;
}

void LocationStatsViewPanel::UpdatePeopleCount() {
    int32_t people = 0;
    for (auto* station : _allStations) people += station->DeliveryPassengers();
    if (_peopleStatusText) _peopleStatusText->SetText(fmt::format("{0}", people));
}

void LocationStatsViewPanel::UpdateBuildingsCount() {
    const auto buildings = AllBuildings();
    int32_t finished = 0;
    for (auto* building : buildings)
        if (building->Stage() == World::ConstructionStage::Completed) ++finished;
    // With three buildings of which two are Completed this shows "2/3"; with none it shows "0/0".
    if (_buildingsStatusText) _buildingsStatusText->SetText(fmt::format("{0}/{1}", finished, buildings.size()));
}

}  // namespace Game::Runtime::Gameplay::Player::View
