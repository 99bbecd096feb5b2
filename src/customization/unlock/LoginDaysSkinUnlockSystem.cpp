/*
 * Compares the player's stored login days with each login skin's threshold and unlocks those
 * reached; the counting itself is not done here.
 */
#include "customization/unlock/LoginDaysSkinUnlockSystem.h"

#include "frame/providers/PlayerStatsDataProvider.h"

namespace Game::Runtime::Gameplay::Customization {

LoginDaysSkinUnlockSystem::LoginDaysSkinUnlockSystem(SkinService& skinService,
                                                     Data::Providers::PlayerStatsDataProvider& playerStats,
                                                     const Data::Configs::MainConfig& config)
    : _skinService(skinService), _playerStats(playerStats), _collection(config.TrainItemsCollectionConfig) {}

// Read from the stats on each call, so nothing here can go stale.
int32_t LoginDaysSkinUnlockSystem::GetLoginDays() const { return _playerStats.LoginDays; }

void LoginDaysSkinUnlockSystem::CheckIfCanUnlock() {
    for (const auto* item : _collection.GetByCondition<Data::Configs::LoginDaysCondition>()) {
        const auto& condition = *item->UnlockCondition.As<Data::Configs::LoginDaysCondition>();
        // Skins already unlocked are passed over. On day 7 a threshold of 7 is met, while one of 8
        // is not.
        if (!_skinService.IsUnlocked(item->TrainId) && GetLoginDays() >= condition.Days)
            _skinService.Unlock(item->TrainId);
    }
}

}  // namespace Game::Runtime::Gameplay::Customization
