#pragma once
// Pays a collected warp reward: coins through the reward flight to the coin counter, produced
// resources through theirs, all flying at once. Each grant is credited when it starts.
#include "economy/timewarp/ITimeWarpRewardGranter.h"

namespace Game::Runtime::Services::Economy {

class ResourcesSystem;
class RewardSystem;

class TimeWarpRewardGranter final : public ITimeWarpRewardGranter {
public:
    TimeWarpRewardGranter(RewardSystem& rewardSystem, ResourcesSystem& resourcesSystem)
        : _rewardSystem(rewardSystem), _resourcesSystem(resourcesSystem) {}

    void Grant(const std::vector<RewardPlacement>& placements) override;

private:
    RewardSystem& _rewardSystem;
    ResourcesSystem& _resourcesSystem;
};

}  // namespace Game::Runtime::Services::Economy
