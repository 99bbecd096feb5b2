#pragma once
// Wallet arithmetic: a balance that would leave the 32-bit range stops at its edge instead of
// wrapping, so a huge reward never turns into a debt.
#include <cstdint>
#include <limits>

namespace Game::Runtime::Data::Providers {

inline int32_t SaturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

}  // namespace Game::Runtime::Data::Providers
