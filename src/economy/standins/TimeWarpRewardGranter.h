#pragma once
// Stand-in until the real TimeWarpRewardGranter exists: bound in the gameplay scope, does nothing.
#include "economy/standins/ITimeWarpRewardGranter.h"

namespace Game::Runtime::Services::Economy {

class TimeWarpRewardGranter final : public ITimeWarpRewardGranter {};

}  // namespace Game::Runtime::Services::Economy
