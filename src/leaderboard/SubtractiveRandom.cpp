#include "leaderboard/SubtractiveRandom.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace Game::Runtime::Gameplay::Leaderboard {

namespace {
// The seeding runs on 32-bit integers that wrap round, as the sequence the bots' scores follow
// was made with: a seed past the base takes the first values below the smallest int.
int32_t WrappingMinus(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    const int32_t subtraction = seed == std::numeric_limits<int32_t>::min() ? Big : std::abs(seed);
    int32_t mj = WrappingMinus(SeedBase, subtraction);
    _seedArray[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        const int ii = (21 * i) % 55;
        _seedArray[static_cast<size_t>(ii)] = mk;
        mk = WrappingMinus(mj, mk);
        if (mk < 0) mk += Big;
        mj = _seedArray[static_cast<size_t>(ii)];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            auto& value = _seedArray[static_cast<size_t>(i)];
            value = WrappingMinus(value, _seedArray[static_cast<size_t>(1 + (i + 30) % 55)]);
            if (value < 0) value += Big;
        }
    }
}

int32_t SubtractiveRandom::InternalSample() {
    if (++_next >= 56) _next = 1;
    if (++_nextP >= 56) _nextP = 1;
    int32_t value = _seedArray[static_cast<size_t>(_next)] - _seedArray[static_cast<size_t>(_nextP)];
    if (value == Big) --value;
    if (value < 0) value += Big;
    _seedArray[static_cast<size_t>(_next)] = value;
    return value;
}

int32_t SubtractiveRandom::Next(int32_t min, int32_t maxExclusive) {
    if (maxExclusive <= min) return min;
    const int64_t range = static_cast<int64_t>(maxExclusive) - min;
    return static_cast<int32_t>(static_cast<int64_t>(Sample() * static_cast<double>(range)) + min);
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
