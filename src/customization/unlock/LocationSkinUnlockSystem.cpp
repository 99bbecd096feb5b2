/*
 * Unlocks the skins of all locations up to the current one and, with the remote flag off, also
 * decides which skin is worn.
 */
#include "customization/unlock/LocationSkinUnlockSystem.h"

#include "frame/remote/RemoteConfigService.h"

namespace Game::Runtime::Gameplay::Customization {

LocationSkinUnlockSystem::LocationSkinUnlockSystem(SkinService& skinService, const Data::Configs::MainConfig& config)
    : _skinService(skinService), _collection(config.TrainItemsCollectionConfig) {}

void LocationSkinUnlockSystem::CheckIfCanUnlock(Data::LocationID current) {
    for (const auto* item : _collection.GetByCondition<Data::Configs::LocationUnlockCondition>()) {
        const auto& condition = *item->UnlockCondition.As<Data::Configs::LocationUnlockCondition>();
        // Compares enum values, so their order must be the order of progress: at value 3, skins
        // for 2 and 3 unlock and 4 waits.
        if (!_skinService.IsUnlocked(item->TrainId) &&
            static_cast<int32_t>(condition.LocationID) <= static_cast<int32_t>(current))
            _skinService.Unlock(item->TrainId);
    }
    // Follows the loop, so the unlocks are done before a skin is put on.
    if (!Services::RemoteConfig::RemoteConfigService::TrainSkins) {
        const auto* own = _collection.GetByLocation(current);
        _skinService.SetEquipped(own ? own->TrainId : _collection.DefaultSkin());
    }
}

}  // namespace Game::Runtime::Gameplay::Customization
