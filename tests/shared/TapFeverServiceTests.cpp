/*
 * Applies a table of single changes to TapFeverService, each on a new service set to a start
 * value, and compares the energy left.
 */
#include "shared/tapfever/TapFeverService.h"

#include <gtest/gtest.h>

#include <functional>

using Game::App::Scripts::Runtime::Services::TapFever::TapFeverService;

TEST(TapFeverService, StaysAtOrAboveZeroAndIgnoresAmountsThatWouldWorkBackwards) {
    struct Case {
        const char* what;
        float start;
        std::function<void(TapFeverService&)> change;
        float expected;
    };
    // Removing 8 from 5 stops at 0 instead of -3. Removing -3 leaves 5 and does not add up to 8,
    // and adding -3 does not take any away. SetEnergy raises -1 to 0 but has no upper limit, so
    // 1000 is kept.
    const Case cases[] = {
        {"remove more than stored", 5.0f, [](TapFeverService& s) { s.RemoveEnergy(8.0f); }, 0.0f},
        {"remove a negative amount", 5.0f, [](TapFeverService& s) { s.RemoveEnergy(-3.0f); }, 5.0f},
        {"add a negative amount", 5.0f, [](TapFeverService& s) { s.AddEnergy(-3.0f); }, 5.0f},
        {"add zero", 5.0f, [](TapFeverService& s) { s.AddEnergy(0.0f); }, 5.0f},
        {"add", 5.0f, [](TapFeverService& s) { s.AddEnergy(2.5f); }, 7.5f},
        {"set negative", 5.0f, [](TapFeverService& s) { s.SetEnergy(-1.0f); }, 0.0f},
        {"set above any maximum", 5.0f, [](TapFeverService& s) { s.SetEnergy(1000.0f); }, 1000.0f},
    };
    for (const auto& c : cases) {
        TapFeverService service;
        EXPECT_EQ(service.Energy(), 0.0f);
        service.SetEnergy(c.start);
        c.change(service);
        EXPECT_FLOAT_EQ(service.Energy(), c.expected) << c.what;
    }
}
