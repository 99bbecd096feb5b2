#pragma once
// The gem prices of the build shortcuts: one curve for missing resources by their count, one for
// a running timer by its seconds left. Both rise in steps that meet at their bounds and are taken
// upward to a whole gem; nothing missing costs nothing.
#include <cstdint>

namespace Game::Runtime::Systems {

class ResourceBuyCost {
public:
    static int32_t GetCost(int32_t resources);
};

class TimerSkipCost {
public:
    static int32_t GetCost(int32_t seconds);
};

}  // namespace Game::Runtime::Systems
