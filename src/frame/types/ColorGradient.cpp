/*
 * Evaluates a colour ramp by sorting a copy of the keys, answering times outside them with the end
 * colours, and blending the two keys around the rest. The copy and sort are repeated on each call.
 */
#include "frame/types/ColorGradient.h"

#include <algorithm>

namespace Game::Runtime::Data {

glm::vec4 ColorGradient::Evaluate(float time) const {
    if (Keys.empty()) return {1.0f, 1.0f, 1.0f, 1.0f};
    // Designers may list keys in any order.
    std::vector<Key> sorted = Keys;
    // A stable sort keeps the listed order of keys with equal times. Two such keys between the
    // ends make a hard step: the first gives the colour at that exact time, the second starts the
    // blend after it.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Key& a, const Key& b) { return a.Time < b.Time; });
    if (time <= sorted.front().Time) return sorted.front().Color;
    if (time >= sorted.back().Time) return sorted.back().Color;
    for (size_t i = 1; i < sorted.size(); ++i) {
        const Key& a = sorted[i - 1];
        const Key& b = sorted[i];
        if (time <= b.Time) {
            const float span = b.Time - a.Time;
            const float t = span > 0.0f ? (time - a.Time) / span : 1.0f;
            // Between keys at 0.2 and 0.6, time 0.3 gives t = 0.25, a quarter of the way to the
            // later colour; alpha blends like the other channels.
            return a.Color + (b.Color - a.Color) * t;
        }
    }
    return sorted.back().Color;
}

}  // namespace Game::Runtime::Data
