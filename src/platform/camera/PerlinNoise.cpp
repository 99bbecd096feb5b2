/*
 * Turns a 2D point into a repeatable smooth value by blending slopes from the four corners of the
 * grid cell around it. Sample finds the cell, hashes its corners through a permutation table built
 * on first use, and eases between the corner results with Fade. The table never changes
 * afterwards, so equal inputs give equal outputs.
 */
#include "platform/camera/PerlinNoise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace Engine {
namespace {
// A fixed shuffle of 0..255 (its own generator, so the game's random source is left alone).
std::array<uint8_t, 512> MakePermutation() {
    std::array<uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
    uint32_t state = 0x9E3779B9u;
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        const int j = static_cast<int>((state >> 8) % static_cast<uint32_t>(i + 1));
        std::swap(p[i], p[j]);
    }
    // The 256 entries are stored twice so that Sample needs no wrapping: its largest index is 255
    // + 255 + 1 = 511.
    std::array<uint8_t, 512> out{};
    for (int i = 0; i < 512; ++i) out[i] = p[i & 255];
    return out;
}
const std::array<uint8_t, 512>& Permutation() {
    static const std::array<uint8_t, 512> table = MakePermutation();
    return table;
}
// Runs from 0 at t = 0 to 1 at t = 1 with no slope at either end, so neighbouring cells join
// without a crease.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
float Gradient(uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}
}  // namespace

float PerlinNoise::Sample(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const auto& p = Permutation();
    const float fx = std::floor(x), fy = std::floor(y);
    // The mask wraps negative cells too: -1 becomes 255, and the pattern repeats every 256 cells.
    const int xi = static_cast<int>(static_cast<int64_t>(fx) & 255);
    const int yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
    const float dx = x - fx, dy = y - fy;
    const float u = Fade(dx), v = Fade(dy);
    const int a = p[xi] + yi, b = p[xi + 1] + yi;
    const float x1 = Gradient(p[a], dx, dy) + u * (Gradient(p[b], dx - 1.0f, dy) - Gradient(p[a], dx, dy));
    const float x2 = Gradient(p[a + 1], dx, dy - 1.0f) +
                     u * (Gradient(p[b + 1], dx - 1.0f, dy - 1.0f) - Gradient(p[a + 1], dx, dy - 1.0f));
    const float n = x1 + v * (x2 - x1);  // about -1..1
    const float out = 0.5f + 0.5f * n;
    return out < 0.0f ? 0.0f : (out > 1.0f ? 1.0f : out);
}

}  // namespace Engine
