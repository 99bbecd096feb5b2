#pragma once
// Location skins: every location reached so far gives its skin. With the remote train-skins flag
// off the location's own skin (or the default) is worn instead of the player's choice.
#include "customization/SkinService.h"

namespace Game::Runtime::Gameplay::Customization {

class LocationSkinUnlockSystem {
public:
    LocationSkinUnlockSystem(SkinService& skinService, const Data::Configs::MainConfig& config);

    void CheckIfCanUnlock(Data::LocationID current);

private:
    SkinService& _skinService;
    const Data::Configs::TrainItemsCollectionConfig& _collection;
};

}  // namespace Game::Runtime::Gameplay::Customization
