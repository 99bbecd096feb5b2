/*
 * Splits a reward by type between the reward system and the resources system. The returned tasks
 * are not awaited, so one call starts every grant, each from its own screen position.
 */
#include "economy/timewarp/TimeWarpRewardGranter.h"

#include "economy/rewards/RewardSystem.h"
#include "economy/wallet/ResourcesSystem.h"

namespace Game::Runtime::Services::Economy {

void TimeWarpRewardGranter::Grant(const std::vector<RewardPlacement>& placements) {
    for (const auto& placement : placements) {
        const glm::vec3 from(placement.ScreenPosition, 0.0f);
        if (placement.Cost.Type == Data::ResourceType::Coin)
            _rewardSystem.GiveCurrency(placement.Cost.Amount, from).Forget();
        else
            _resourcesSystem.GiveResource(placement.Cost, from).Forget();
    }
}

}  // namespace Game::Runtime::Services::Economy
