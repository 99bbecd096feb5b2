/*
 * Fills the locations map screen with the current location and the next one, and passes a click on
 * an entry to the select-location manager. InjectDependencies comes first, as Init and Show work
 * from the pointers it resolves. Show builds the entries, sends them to the screen and subscribes
 * to clicks; Hide drops that subscription.
 */
#include "flow/standins/LocationMapController.h"

#include "frame/config/MainConfig.h"
#include "frame/providers/LocationDataProvider.h"
#include "platform/di/Container.h"
#include "shared/locations/SelectLocatioManager.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/LocationMapScreen.h"
#include "world/map/MapController.h"

#include <vector>

namespace Game::Runtime::Systems {

using Game::Assets::App::Scripts::Runtime::Gameplay::Locations::SelectLocatioManager;

void LocationMapController::InjectDependencies(Engine::Di::Container& container) {
    // Kept so that Init and Show can resolve the map controller and the config at the time they
    // need them.
    _container = &container;
    _hud = container.TryResolve<UI::HudManager>();
    _locations = container.TryResolve<Data::Providers::LocationDataProvider>();
    _selectLocation = container.TryResolve<SelectLocatioManager>();
}

void LocationMapController::Init() {
    // Leaving from the map goes through the world, as leaving through the exit does.
    if (_selectLocation && _container)
        if (auto* map = _container->TryResolve<Gameplay::World::MapController>()) _selectLocation->SetMapController(*map);
    _isInitialized = true;
}

void LocationMapController::Show() {
    auto* screen = _hud ? _hud->LocationMap() : nullptr;
    // Without a screen or a manager nothing is built or subscribed.
    if (!screen || !_selectLocation) return;
    std::vector<UI::LocationScrollItemData> entries;
    const auto current = _selectLocation->GetCurrentLocationData();
    const auto next = _selectLocation->GetNextLocationData();
    auto entry = [this](const auto& data, bool isCurrent) {
        UI::LocationScrollItemData item;
        item.AbsoluteIndex = data.Id;
        item.Name = data.LocationName;
        item.IsCurrent = isCurrent;
        item.IsShown = isCurrent || data.IsUnlocked;
        item.IsUnlocked = item.IsShown;
        item.IsNextComing = data.IsComingSoon;
        if (_container)
            if (auto* config = _container->TryResolve<Data::Configs::MainConfig>()) {
                const auto& maps = config->Level.Maps;
                // The id doubles as the index into Maps: id 2 takes the third map and
                // RequiredLevel 3. Outside the list, or without a config, ID, RequiredLevel and
                // CoinsMultiplier keep their defaults.
                if (data.Id >= 0 && static_cast<size_t>(data.Id) < maps.size()) {
                    const auto& map = maps[static_cast<size_t>(data.Id)];
                    item.ID = map.LocationID;
                    item.RequiredLevel = static_cast<int32_t>(data.Id) + 1;
                    item.CoinsMultiplier = static_cast<int32_t>(map.CoinsMultiplier);
                }
            }
        return item;
    };
    entries.push_back(entry(current, true));
    // A next location with the current id would put the same card in the list twice.
    if (next.Id != current.Id) entries.push_back(entry(next, false));
    screen->BuildList(entries);
    if (_locations) screen->SetGeneralLevel(_locations->GeneralLevel());
    // Index 0 is the current location, as it is pushed first.
    screen->ScrollToCurrent(0, static_cast<int32_t>(entries.size()));
    _itemClick = screen->OnMapItemClick.Subscribe([this](int32_t index) {
        if (_selectLocation) _selectLocation->OnSelectLocation(index);
    });
}

void LocationMapController::Hide() { _itemClick = {}; }

}  // namespace Game::Runtime::Systems
