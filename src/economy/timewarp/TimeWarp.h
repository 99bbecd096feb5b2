#pragma once
// One time warp: a stretch of whole minutes whose earnings the location pays out at once.
#include <cstdint>

namespace Game::Runtime::Services::Economy {

struct TimeWarp {
    int32_t Minutes = 0;

    float Seconds() const { return static_cast<float>(Minutes) * 60.0f; }
};

}  // namespace Game::Runtime::Services::Economy
