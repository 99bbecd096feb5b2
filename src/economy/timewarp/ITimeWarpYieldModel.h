#pragma once
// What a location earns in a stretch of time, from a snapshot of its train and open stations.
#include "economy/timewarp/TimeWarpContext.h"
#include "frame/types/ResourceCost.h"

#include <vector>

namespace Game::Runtime::Services::Economy {

class ITimeWarpYieldModel {
public:
    virtual ~ITimeWarpYieldModel() = default;
    // Coins first, then the produced resources in the order first met.
    virtual std::vector<Data::Configs::ResourceCost> Calculate(const TimeWarpContext& context, float seconds) const = 0;
};

}  // namespace Game::Runtime::Services::Economy
