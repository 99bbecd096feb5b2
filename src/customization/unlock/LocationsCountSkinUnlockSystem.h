#pragma once
// Skins for the number of locations opened so far.
#include "customization/SkinService.h"

namespace Game::Runtime::Data::Providers {
class LocationDataProvider;
}

namespace Game::Runtime::Gameplay::Customization {

class LocationsCountSkinUnlockSystem {
public:
    LocationsCountSkinUnlockSystem(SkinService& skinService, const Data::Configs::MainConfig& config,
                                   Data::Providers::LocationDataProvider& locations);

    void CheckIfCanUnlock();
    // The count of the last check.
    int32_t GetUnlockedLocationsCount() const { return _locationsCount; }

private:
    SkinService& _skinService;
    const Data::Configs::MainConfig& _config;
    Data::Providers::LocationDataProvider& _locations;
    int32_t _locationsCount = 0;
};

}  // namespace Game::Runtime::Gameplay::Customization
