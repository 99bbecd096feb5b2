#pragma once
// The snapshot of the current location a warp is computed from.
#include "economy/timewarp/TimeWarpContext.h"

namespace Game::Runtime::Services::Economy {

class ITimeWarpContextProvider {
public:
    virtual ~ITimeWarpContextProvider() = default;
    virtual TimeWarpContext BuildForCurrentLocation() = 0;
};

}  // namespace Game::Runtime::Services::Economy
