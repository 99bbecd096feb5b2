#pragma once
// Skins for the days the player came back: counted login days against each skin's threshold.
#include "customization/SkinService.h"

namespace Game::Runtime::Data::Providers {
class PlayerStatsDataProvider;
}

namespace Game::Runtime::Gameplay::Customization {

class LoginDaysSkinUnlockSystem {
public:
    LoginDaysSkinUnlockSystem(SkinService& skinService, Data::Providers::PlayerStatsDataProvider& playerStats,
                              const Data::Configs::MainConfig& config);

    void CheckIfCanUnlock();
    int32_t GetLoginDays() const;

private:
    SkinService& _skinService;
    Data::Providers::PlayerStatsDataProvider& _playerStats;
    const Data::Configs::TrainItemsCollectionConfig& _collection;
};

}  // namespace Game::Runtime::Gameplay::Customization
