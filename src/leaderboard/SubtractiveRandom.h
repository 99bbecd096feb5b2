#pragma once
// Knuth's subtractive generator: a sequence fixed by its seed alone, on every platform and run,
// so that an event's bots come out the same each time the roster is rebuilt.
#include <array>
#include <cstdint>

namespace Game::Runtime::Gameplay::Leaderboard {

class SubtractiveRandom final {
public:
    explicit SubtractiveRandom(int32_t seed);

    // Uniform in [min, maxExclusive); min when the range is empty.
    int32_t Next(int32_t min, int32_t maxExclusive);
    // Uniform in [0, 1).
    double NextDouble() { return Sample(); }

private:
    int32_t InternalSample();
    double Sample() { return InternalSample() * (1.0 / Big); }

    static constexpr int32_t Big = 2147483647;
    static constexpr int32_t SeedBase = 161803398;
    std::array<int32_t, 56> _seedArray{};
    int32_t _next = 0;
    int32_t _nextP = 21;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
