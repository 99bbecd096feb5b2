#pragma once
// The reward of one warp at the current location, now.
#include "economy/timewarp/TimeWarp.h"
#include "frame/types/ResourceCost.h"

#include <vector>

namespace Game::Runtime::Services::Economy {

class ITimeWarpRewardCalculator {
public:
    virtual ~ITimeWarpRewardCalculator() = default;
    virtual std::vector<Data::Configs::ResourceCost> CalculateFor(TimeWarp warp) = 0;
};

}  // namespace Game::Runtime::Services::Economy
