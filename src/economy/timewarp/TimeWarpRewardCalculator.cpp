/*
 * Links the context provider to the yield model and keeps no result, so each call reflects the
 * location as it is then.
 */
#include "economy/timewarp/TimeWarpRewardCalculator.h"

#include "economy/timewarp/ITimeWarpContextProvider.h"
#include "economy/timewarp/ITimeWarpYieldModel.h"

namespace Game::Runtime::Services::Economy {

std::vector<Data::Configs::ResourceCost> TimeWarpRewardCalculator::CalculateFor(TimeWarp warp) {
    return _yieldModel.Calculate(_contextProvider.BuildForCurrentLocation(), warp.Seconds());
}

}  // namespace Game::Runtime::Services::Economy
