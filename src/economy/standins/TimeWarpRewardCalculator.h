#pragma once
// Stand-in until the real TimeWarpRewardCalculator exists: bound in the gameplay scope, does nothing.
#include "economy/standins/ITimeWarpRewardCalculator.h"

namespace Game::Runtime::Services::Economy {

class TimeWarpRewardCalculator final : public ITimeWarpRewardCalculator {};

}  // namespace Game::Runtime::Services::Economy
