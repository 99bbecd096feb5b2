/*
 * Spends the skin's gem price and unlocks the skin only after the spend succeeds; a refused spend
 * answers false and leaves it locked.
 */
#include "customization/unlock/GemsSkinUnlockSystem.h"

#include "economy/rewards/GemsSpendSystem.h"

namespace Game::Runtime::Gameplay::Customization {

bool GemsSkinUnlockSystem::TryPurchase(const TrainItemConfig& item, const Data::Configs::HardCurrencyCondition& condition) {
    if (!_gems.TrySpendGems(condition.GemsPrice, "train_skin", Engine::EnumName(item.TrainId))) return false;
    _skinService.Unlock(item.TrainId);
    return true;
}

}  // namespace Game::Runtime::Gameplay::Customization
