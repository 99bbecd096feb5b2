#pragma once
// A skin bought with gems: the spend opens the not-enough-gems window when the wallet is short.
#include "customization/SkinService.h"

namespace Game::Runtime::Services::Economy {
class GemsSpendSystem;
}

namespace Game::Runtime::Gameplay::Customization {

class GemsSkinUnlockSystem {
public:
    GemsSkinUnlockSystem(SkinService& skinService, Services::Economy::GemsSpendSystem& gems)
        : _skinService(skinService), _gems(gems) {}

    bool TryPurchase(const TrainItemConfig& item, const Data::Configs::HardCurrencyCondition& condition);

private:
    SkinService& _skinService;
    Services::Economy::GemsSpendSystem& _gems;
};

}  // namespace Game::Runtime::Gameplay::Customization
