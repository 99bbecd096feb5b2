#pragma once
// Stand-in until the real TimeWarpContextProvider exists: bound in the gameplay scope, does nothing.
#include "economy/standins/ITimeWarpContextProvider.h"

namespace Game::Runtime::Services::Economy {

class TimeWarpContextProvider final : public ITimeWarpContextProvider {};

}  // namespace Game::Runtime::Services::Economy
