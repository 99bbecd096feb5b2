// The kept look rotation answers every question bit for bit as LookRotation does: asked again with
// the same vectors, with only the up or only the forward changed, with a zero of the other sign,
// and with a direction still to be normalised, also when the same vectors came the other way.
#include "platform/spline/LookRotationCache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace Engine;

TEST(LookRotationCache, AnswersAsLookRotationWhateverWasAskedBefore) {
    struct Ask {
        glm::vec3 forward, up;
        bool along = false;  // asked with a direction to normalise first
    };
    const std::vector<Ask> asks = {
        {{0, 0, 1}, {0, 1, 0}},       {{0, 0, 1}, {0, 1, 0}},       // the same again
        {{0, 0, 1}, {0.1f, 1, 0}},    {{1, 0, 1}, {0.1f, 1, 0}},    // only up, then only forward
        {{-0.0f, 0, 1}, {0.1f, 1, 0}}, {{0.0f, 0, 1}, {0.1f, 1, 0}},  // zeros of either sign
        {{0, 1, 0}, {0, 1, 0}},       {{0, 0, 0}, {0, 1, 0}},       // parallel to up, no direction
        {{0, 0, 1}, {0, 1, 0}},
        // A long direction, asked again, then the same vectors taken as they stand and back.
        {{3, 0, 4}, {0, 1, 0}, true}, {{3, 0, 4}, {0, 1, 0}, true}, {{3, 0, 4}, {0, 1, 0}},
        {{3, 0, 4}, {0, 1, 0}, true}, {{3, 0, 4}, {0.1f, 1, 0}, true}, {{0.6f, 0, 0.8f}, {0.1f, 1, 0}, true},
        {{0.6f, 0, 0.8f}, {0.1f, 1, 0}},
    };
    LookRotationCache cache;
    for (size_t i = 0; i < asks.size(); ++i) {
        const Ask& ask = asks[i];
        const glm::quat expected = LookRotation(ask.along ? glm::normalize(ask.forward) : ask.forward, ask.up);
        const glm::quat got = ask.along ? cache.GetAlong(ask.forward, ask.up) : cache.Get(ask.forward, ask.up);
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << "ask " << i;
    }
}
