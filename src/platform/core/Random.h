#pragma once
// The one seedable random source: every random pick of the game goes through it.
#include <cstdint>
#include <random>

namespace Engine {

class Random {
public:
    static void Seed(uint64_t seed);
    static uint64_t CurrentSeed();
    // [min, max) for integers, as the game's picks expect; returns min when max <= min.
    static int32_t Range(int32_t min, int32_t maxExclusive);
    // [min, max] for floats.
    static float Range(float min, float max);
    static float Value();  // [0, 1]
    static bool Chance(float probability);
    static std::mt19937_64& Engine();
};

}  // namespace Engine
