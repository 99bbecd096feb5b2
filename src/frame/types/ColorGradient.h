#pragma once
// A colour ramp over 0..1: keys sorted by time, colours blended linearly between them,
// the end colours held outside the keys.
#include "frame/types/VectorJson.h"
#include "platform/data/Record.h"

#include <glm/vec4.hpp>

#include <vector>

namespace Game::Runtime::Data {

struct ColorGradient {
    struct Key {
        float Time = 0.0f;
        glm::vec4 Color{1.0f, 1.0f, 1.0f, 1.0f};
        RAILTRIP_FIELDS(Key, Time, Color)
    };

    std::vector<Key> Keys;

    // White for a gradient without keys.
    glm::vec4 Evaluate(float time) const;

    RAILTRIP_FIELDS(ColorGradient, Keys)
};

}  // namespace Game::Runtime::Data
