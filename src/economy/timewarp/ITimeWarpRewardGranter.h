#pragma once
// Pays a collected warp reward, each item flying from where it sat on the screen.
#include "economy/timewarp/RewardPlacement.h"

#include <vector>

namespace Game::Runtime::Services::Economy {

class ITimeWarpRewardGranter {
public:
    virtual ~ITimeWarpRewardGranter() = default;
    virtual void Grant(const std::vector<RewardPlacement>& placements) = 0;
};

}  // namespace Game::Runtime::Services::Economy
