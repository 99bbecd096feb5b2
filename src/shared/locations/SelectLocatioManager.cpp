/*
 * Feeds a location menu and carries out its choice. The two getters combine the provider's current
 * index with the configured map list and the localized names, building a fresh LocationViewData on
 * each call. OnSelectLocation checks the choice, reports it to analytics and passes it to the
 * world controller, which must have been given through SetMapController first. IsCurrentLocation
 * and IsCompleted are not filled in here and keep their defaults.
 */
#include "shared/locations/SelectLocatioManager.h"

#include "frame/providers/LocationDataProvider.h"
#include "platform/core/Log.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/locations/LocationCycleUtility.h"
#include "shared/texts/LocalizationExtension.h"

namespace Game::Assets::App::Scripts::Runtime::Gameplay::Locations {

using Game::Runtime::Util::Extensions::LocalizationExtension;

SelectLocatioManager::SelectLocatioManager(Game::Runtime::UI::GameplayScreen& gameplayScreen,
                                           Game::Runtime::UI::WindowManager& windowManager,
                                           const Game::Runtime::Data::Configs::MainConfig& mainConfig,
                                           Game::Runtime::Data::Providers::GameDataProvider& gameDataProvider,
                                           Game::Runtime::Data::Providers::LocationDataProvider& locationDataProvider)
    : _gameplayScreen(gameplayScreen),
      _windowManager(windowManager),
      _mainConfig(mainConfig),
      _gameDataProvider(gameDataProvider),
      _locationDataProvider(locationDataProvider) {}

// An index outside the list still gives a result, with only Id and IsUnlocked set. IsUnlocked here
// says that the current location is finished.
LocationViewData SelectLocatioManager::GetCurrentLocationData() const {
    const int32_t index = _locationDataProvider.CurLocationIndex();
    LocationViewData data;
    data.Id = index;
    const auto& maps = _mainConfig.Level.Maps;
    if (index >= 0 && index < static_cast<int32_t>(maps.size())) {
        data.Preview = maps[static_cast<size_t>(index)].Preview;
        data.LocationName = LocalizationExtension::Localize(maps[static_cast<size_t>(index)].LocationID);
    }
    data.IsUnlocked = _locationDataProvider.IsFinishedLocation(index);
    return data;
}

LocationViewData SelectLocatioManager::GetNextLocationData() const {
    const int32_t index = _locationDataProvider.CurLocationIndex();
    const auto& maps = _mainConfig.Level.Maps;
    LocationViewData data;
    // The size is made signed before the subtraction, so an empty list gives -1 and falls through.
    // With three maps, indexes 0 and 1 have a next one, while index 2 gets the coming-soon entry.
    if (index >= 0 && index < static_cast<int32_t>(maps.size()) - 1) {
        const auto& next = maps[static_cast<size_t>(index) + 1];
        data.Id = index + 1;
        data.Preview = next.Preview;
        data.LocationName = LocalizationExtension::Localize(next.LocationID);
        return data;
    }
    const auto& fake = _mainConfig.Level.FakeMapData;
    // The placeholder has no place in the list, so Id stays the current index; tell it apart by
    // IsComingSoon.
    data.Id = index;
    data.Preview = fake.Preview;
    data.LocationName = LocalizationExtension::Localize(fake.LocationID);
    data.IsComingSoon = true;
    return data;
}

void SelectLocatioManager::OnSelectLocation(int32_t mapIndex) {
    const int32_t current = _locationDataProvider.CurLocationIndex();
    const int32_t count = static_cast<int32_t>(_mainConfig.Level.Maps.size());
    // These cases end quietly, before the range check, so a bad index is logged only when leaving
    // would be allowed.
    if (mapIndex == current || current >= count - 1 || !_locationDataProvider.IsFinishedLocation(current)) return;
    if (mapIndex < 0 || mapIndex >= count) {
        Engine::Log::Warning("[SelectLocatioManager] No location at map index {0}", mapIndex);
        return;
    }
    if (!_mapController) {
        Engine::Log::Error("[SelectLocatioManager] No world controller to leave the location through");
        return;
    }
    // A second choice while the change is under way would otherwise be reported and requested
    // again.
    if (_mapController->IsLeavingLocation()) return;
    const auto chosen = _mainConfig.Level.Maps[static_cast<size_t>(mapIndex)].LocationID;
    // Reported before leaving, while the provider still names the location being left. The target
    // is written as its cycle 0 key, such as "Green".
    Game::Runtime::Services::Analytics::GameAnalyticsService::Instance().OnLocationSwitched(
        _locationDataProvider.CurLocationName(), Game::App::Scripts::Runtime::Util::LocationCycleUtility::BuildKeyFor(chosen, 0), "location_menu");
    _mapController->LeaveLocation(mapIndex);
}

}  // namespace Game::Assets::App::Scripts::Runtime::Gameplay::Locations
