#pragma once
// The reward of a warp: a fresh snapshot of the location and its yield over the warp's minutes.
#include "economy/timewarp/ITimeWarpRewardCalculator.h"

namespace Game::Runtime::Services::Economy {

class ITimeWarpContextProvider;
class ITimeWarpYieldModel;

class TimeWarpRewardCalculator final : public ITimeWarpRewardCalculator {
public:
    TimeWarpRewardCalculator(ITimeWarpContextProvider& contextProvider, ITimeWarpYieldModel& yieldModel)
        : _contextProvider(contextProvider), _yieldModel(yieldModel) {}

    std::vector<Data::Configs::ResourceCost> CalculateFor(TimeWarp warp) override;

private:
    ITimeWarpContextProvider& _contextProvider;
    ITimeWarpYieldModel& _yieldModel;
};

}  // namespace Game::Runtime::Services::Economy
