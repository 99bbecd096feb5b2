#pragma once
// A designer curve: keys of time and value, read linearly between keys.
#include "platform/data/Record.h"

#include <vector>

namespace Game::Runtime::Data {

struct AnimationCurve {
    struct Keyframe {
        float Time = 0.0f;
        float Value = 0.0f;
        RAILTRIP_FIELDS(Keyframe, Time, Value)
    };

    std::vector<Keyframe> Keys;

    // 0 for a curve without keys; the end values are held outside the keys.
    float Evaluate(float time) const;

    RAILTRIP_FIELDS(AnimationCurve, Keys)
};

}  // namespace Game::Runtime::Data
