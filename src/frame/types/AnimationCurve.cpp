/*
 * Evaluates a curve by scanning for the first key at or after the asked time and blending from the
 * key before it; Keys must already be in time order, as nothing here sorts them.
 */
#include "frame/types/AnimationCurve.h"

namespace Game::Runtime::Data {

float AnimationCurve::Evaluate(float time) const {
    if (Keys.empty()) return 0.0f;
    if (time <= Keys.front().Time) return Keys.front().Value;
    for (size_t i = 1; i < Keys.size(); ++i) {
        const Keyframe& a = Keys[i - 1];
        const Keyframe& b = Keys[i];
        if (time <= b.Time) {
            const float span = b.Time - a.Time;
            const float t = span > 0.0f ? (time - a.Time) / span : 1.0f;
            // Keys (0, 10) and (4, 30) at time 1 give t = 0.25 and the value 15.
            return a.Value + (b.Value - a.Value) * t;
        }
    }
    return Keys.back().Value;
}

}  // namespace Game::Runtime::Data
