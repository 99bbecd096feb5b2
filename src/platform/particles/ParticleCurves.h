#pragma once
// The small value shapes the particle settings are made of: a random range, a curve over the
// particle's life (0..1) and a colour gradient over it. Keys are kept in time order by the caller.
#include <glm/glm.hpp>

#include <algorithm>
#include <vector>

namespace Engine {

struct FloatRange {
    float Min = 0.0f;
    float Max = 0.0f;
};

struct FloatCurve {
    struct Key {
        float Time;
        float Value;
    };
    std::vector<Key> Keys;  // empty: 1 all life long

    float Evaluate(float t) const {
        if (Keys.empty()) return 1.0f;
        if (t <= Keys.front().Time) return Keys.front().Value;
        for (size_t i = 1; i < Keys.size(); ++i)
            if (t <= Keys[i].Time) {
                const Key &a = Keys[i - 1], &b = Keys[i];
                const float span = b.Time - a.Time;
                return span > 0.0f ? a.Value + (b.Value - a.Value) * ((t - a.Time) / span) : b.Value;
            }
        return Keys.back().Value;
    }
};

struct Gradient {
    struct Key {
        float Time;
        glm::vec4 Color;
    };
    std::vector<Key> Keys;  // empty: white all life long

    glm::vec4 Evaluate(float t) const {
        if (Keys.empty()) return glm::vec4(1.0f);
        if (t <= Keys.front().Time) return Keys.front().Color;
        for (size_t i = 1; i < Keys.size(); ++i)
            if (t <= Keys[i].Time) {
                const Key &a = Keys[i - 1], &b = Keys[i];
                const float span = b.Time - a.Time;
                return span > 0.0f ? glm::mix(a.Color, b.Color, (t - a.Time) / span) : b.Color;
            }
        return Keys.back().Color;
    }
};

}  // namespace Engine
