/*
 * Counts the unlocked locations afresh on each check and unlocks the skins whose threshold that
 * count has reached.
 */
#include "customization/unlock/LocationsCountSkinUnlockSystem.h"

#include "frame/providers/LocationDataProvider.h"

namespace Game::Runtime::Gameplay::Customization {

LocationsCountSkinUnlockSystem::LocationsCountSkinUnlockSystem(SkinService& skinService,
                                                               const Data::Configs::MainConfig& config,
                                                               Data::Providers::LocationDataProvider& locations)
    : _skinService(skinService), _config(config), _locations(locations) {}

void LocationsCountSkinUnlockSystem::CheckIfCanUnlock() {
    // The count is a member that outlives the call, so without this reset repeated checks would
    // add up.
    _locationsCount = 0;
    // Only locations listed among the level config's maps are counted.
    for (const auto& map : _config.Level.Maps)
        if (_locations.IsLocationUnlocked(map.LocationID)) ++_locationsCount;
    for (const auto* item : _config.TrainItemsCollectionConfig.GetByCondition<Data::Configs::LocationsUnlockedCondition>()) {
        const auto& condition = *item->UnlockCondition.As<Data::Configs::LocationsUnlockedCondition>();
        // The threshold is inclusive: with 3 locations open, a skin asking for 3 unlocks and one
        // asking for 4 waits.
        if (!_skinService.IsUnlocked(item->TrainId) && _locationsCount >= condition.Count)
            _skinService.Unlock(item->TrainId);
    }
}

}  // namespace Game::Runtime::Gameplay::Customization
