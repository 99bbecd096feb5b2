#pragma once
// Stand-in until the real TimeWarpYieldModel exists: bound in the gameplay scope, does nothing.
#include "economy/standins/ITimeWarpYieldModel.h"

namespace Game::Runtime::Services::Economy {

class TimeWarpYieldModel final : public ITimeWarpYieldModel {};

}  // namespace Game::Runtime::Services::Economy
