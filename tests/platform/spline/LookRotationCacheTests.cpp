// The kept look rotation answers every question bit for bit as LookRotation does: asked again with
// the same vectors, with only the up or only the forward changed, with a zero of the other sign.
#include "platform/spline/LookRotationCache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace Engine;

TEST(LookRotationCache, AnswersAsLookRotationWhateverWasAskedBefore) {
    struct Ask {
        glm::vec3 forward, up;
    };
    const std::vector<Ask> asks = {
        {{0, 0, 1}, {0, 1, 0}},       {{0, 0, 1}, {0, 1, 0}},       // the same again
        {{0, 0, 1}, {0.1f, 1, 0}},    {{1, 0, 1}, {0.1f, 1, 0}},    // only up, then only forward
        {{-0.0f, 0, 1}, {0.1f, 1, 0}}, {{0.0f, 0, 1}, {0.1f, 1, 0}},  // zeros of either sign
        {{0, 1, 0}, {0, 1, 0}},       {{0, 0, 0}, {0, 1, 0}},       // parallel to up, no direction
        {{0, 0, 1}, {0, 1, 0}},
    };
    LookRotationCache cache;
    for (size_t i = 0; i < asks.size(); ++i) {
        const glm::quat expected = LookRotation(asks[i].forward, asks[i].up);
        const glm::quat got = cache.Get(asks[i].forward, asks[i].up);
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << "ask " << i;
    }
}
