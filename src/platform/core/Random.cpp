/*
 * Draws from one shared engine, so the same seed and the same sequence of calls repeat the same
 * picks.
 */
#include "platform/core/Random.h"

namespace Engine {
namespace {
uint64_t g_seed = 1;
std::mt19937_64 g_engine(1);
}  // namespace

void Random::Seed(uint64_t seed) {
    g_seed = seed;
    g_engine.seed(seed);
}

uint64_t Random::CurrentSeed() { return g_seed; }

int32_t Random::Range(int32_t min, int32_t maxExclusive) {
    if (maxExclusive <= min) return min;
    // Both ends are inclusive here: Range(3, 6) picks 3, 4 or 5.
    std::uniform_int_distribution<int64_t> d(min, static_cast<int64_t>(maxExclusive) - 1);
    return static_cast<int32_t>(d(g_engine));
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    std::uniform_real_distribution<float> d(min, max);
    return d(g_engine);
}

float Random::Value() { return Range(0.0f, 1.0f); }

// Strictly less, so a probability of 0 never passes.
bool Random::Chance(float probability) { return Value() < probability; }

std::mt19937_64& Random::Engine() { return g_engine; }

}  // namespace Engine
