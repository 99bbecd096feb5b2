/*
 * Turns reward requests into calls on the reward, resource, booster and skin services. The paying
 * methods drop amounts of zero or less before they reach a service, so a caller may pass a
 * computed reward without checking it first. Gems, coins and resources are started as tasks and
 * not awaited, so a return does not mean the payment has finished.
 */
#include "composition/adapters/LeaderboardRewardEconomyAdapter.h"

#include "economy/boosters/BoosterManager.h"
#include "economy/rewards/RewardSystem.h"
#include "economy/wallet/ResourcesSystem.h"
#include "frame/save/SaveLoadManager.h"
#include "customization/SkinService.h"
#include "train/stats/TrainStatsModifierSystem.h"

#include <string>

namespace Game::Runtime::Boot {

void LeaderboardRewardEconomyAdapter::GiveGems(int32_t amount, glm::vec3 from, std::string_view action,
                                               std::string_view objectName) {
    if (amount <= 0) return;
    // The views are copied into strings here, as the service call outlives no promise about the
    // caller's buffers.
    _rewards.GiveGems(amount, from, std::string(action), std::string(objectName)).Forget();
}

void LeaderboardRewardEconomyAdapter::GiveCurrency(int32_t coins, glm::vec3 from) {
    if (coins <= 0) return;
    _rewards.GiveCurrency(coins, from).Forget();
}

void LeaderboardRewardEconomyAdapter::GiveResource(Data::Configs::ResourceCost cost, glm::vec3 from) {
    if (cost.Amount <= 0) return;
    _resources.GiveResource(cost, from).Forget();
}

void LeaderboardRewardEconomyAdapter::AddProfitBooster(Data::BoosterType type, int32_t seconds) {
    if (seconds <= 0) return;
    // Filled by the call as an out parameter; nothing here reads it, and the call's result is not
    // passed on either.
    Services::Economy::Booster* booster = nullptr;
    _boosters.TryActiveOrAppendBooster(type, booster, seconds, /*append=*/true);
}

bool LeaderboardRewardEconomyAdapter::IsSkinUnlocked(int32_t skinId) {
    // The interface carries skins as plain integers, which are the numeric values of TrainId.
    return _skins.IsUnlocked(static_cast<Data::TrainId>(skinId));
}

// The unlock's not-seen mark forces the save.
void LeaderboardRewardEconomyAdapter::UnlockSkin(int32_t skinId) { _skins.Unlock(static_cast<Data::TrainId>(skinId)); }

int32_t LeaderboardRewardEconomyAdapter::GetEventSoftReward(float coefficient) const {
    return _modifiers.GetEventSoftReward(coefficient);
}

Data::Configs::ResourceCost LeaderboardRewardEconomyAdapter::GetModifiedResourcesIncome(Data::Configs::ResourceCost cost) const {
    return _modifiers.GetModifiedResourcesIncome(cost);
}

}  // namespace Game::Runtime::Boot
