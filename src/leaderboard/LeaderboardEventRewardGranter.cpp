/*
 * Walks the collected placements and hands each reward to the economy or the score booster
 * according to its kind. Payouts tied to a screen position start from where the window showed the
 * reward. An unknown kind is logged and skipped, and the rest are still paid.
 */
#include "leaderboard/LeaderboardEventRewardGranter.h"

#include "leaderboard/IEventRewardEconomy.h"
#include "leaderboard/ResourcePackResolver.h"
#include "leaderboard/ScoreBoosterSystem.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Leaderboard {

using namespace Data::Configs;

namespace {
int32_t Seconds(int32_t minutes) {
    // Multiplied in 64 bits and then clamped: 30 minutes give 1800, a negative value gives 0, and
    // 40,000,000 minutes stop at INT32_MAX instead of overflowing.
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(minutes) * 60, 0, INT32_MAX));
}
}  // namespace

void LeaderboardEventRewardGranter::Grant(const std::vector<EventRewardPlacement>& placements,
                                          std::string_view hardObjectName) {
    for (const auto& placement : placements) {
        const auto& reward = placement.Reward;
        const glm::vec3 from = placement.ScreenPosition;
        if (const auto* gems = reward.As<GemsReward>()) {
            _economy.GiveGems(gems->Amount, from, GemsAction, hardObjectName);
        } else if (const auto* soft = reward.As<SoftReward>()) {
            _economy.GiveCurrency(_economy.GetEventSoftReward(static_cast<float>(soft->Coefficient)), from);
        } else if (const auto* pack = reward.As<ResourcePackReward>()) {
            const auto costs = _packResolver.Resolve(pack->Tier, pack->Count);
            // A pack may resolve to more resources than it has positions: with 5 costs and 3
            // positions, the last two start from the reward's own position.
            for (size_t i = 0; i < costs.size(); ++i)
                _economy.GiveResource(costs[i], i < placement.ResourcePositions.size() ? placement.ResourcePositions[i] : from);
        } else if (const auto* booster = reward.As<BoosterReward>()) {
            _scoreBooster.AddFromReward(booster->DurationMinutes);
        } else if (const auto* multiplier = reward.As<MultiplierReward>()) {
            const auto type = multiplier->Type == MultiplierRewardType::X3 ? Data::BoosterType::X3Profit
                                                                           : Data::BoosterType::X2Profit;
            _economy.AddProfitBooster(type, Seconds(multiplier->DurationMinutes));
        } else if (const auto* skin = reward.As<TrainSkinReward>()) {
            // A skin the player already owns is paid out as soft currency instead.
            if (!_economy.IsSkinUnlocked(skin->Id))
                _economy.UnlockSkin(skin->Id);
            else
                _economy.GiveCurrency(_economy.GetEventSoftReward(static_cast<float>(skin->SoftCoefficientIfUnlocked)), from);
        } else {
            Engine::Log::Warning("Unknown reward type: {}", reward.KindName());
        }
    }
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
