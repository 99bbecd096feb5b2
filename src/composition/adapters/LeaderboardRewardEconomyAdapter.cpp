#include "composition/adapters/LeaderboardRewardEconomyAdapter.h"

#include "frame/providers/TrainStatsDataProvider.h"
#include "frame/save/SaveLoadManager.h"
#include "frame/save/data/GameStateData.h"
#include "train/standins/BoosterManagerStandIn.h"
#include "train/stats/TrainStatsModifierSystem.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Game::Runtime::Boot {

void LeaderboardRewardEconomyAdapter::GiveGems(int32_t amount, glm::vec3, std::string_view, std::string_view) {
    if (amount <= 0) return;
    _state.Gems = static_cast<int32_t>(
        std::min<int64_t>(static_cast<int64_t>(_state.Gems) + amount, std::numeric_limits<int32_t>::max()));
    _saves.ForceSave();
}

void LeaderboardRewardEconomyAdapter::GiveCurrency(int32_t coins, glm::vec3) {
    if (coins <= 0) return;
    _wallet.AddCurrency(coins);
    _saves.ForceSave();
}

void LeaderboardRewardEconomyAdapter::GiveResource(Data::Configs::ResourceCost cost, glm::vec3) {
    if (cost.Amount <= 0) return;
    _wallet.AddResource(cost);
}

void LeaderboardRewardEconomyAdapter::AddProfitBooster(Data::BoosterType type, int32_t seconds) {
    if (seconds <= 0) return;
    _boosters.Activate(type, type == Data::BoosterType::X3Profit ? 3.0f : 2.0f, seconds);
}

bool LeaderboardRewardEconomyAdapter::IsSkinUnlocked(int32_t skinId) {
    return _state.Skins && _state.Skins->contains(std::to_string(skinId));
}

void LeaderboardRewardEconomyAdapter::UnlockSkin(int32_t skinId) {
    if (!_state.Skins) _state.Skins.emplace();
    _state.Skins->insert(std::to_string(skinId));
    _saves.ForceSave();
}

int32_t LeaderboardRewardEconomyAdapter::GetEventSoftReward(float coefficient) const {
    return _modifiers.GetEventSoftReward(coefficient);
}

Data::Configs::ResourceCost LeaderboardRewardEconomyAdapter::GetModifiedResourcesIncome(Data::Configs::ResourceCost cost) const {
    return _modifiers.GetModifiedResourcesIncome(cost);
}

}  // namespace Game::Runtime::Boot
