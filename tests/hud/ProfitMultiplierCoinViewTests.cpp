// The profit badge by the coin counter reads the multiplier as a whole "x" number, halves to even,
// and is hidden while no income booster runs.
#include "hud/rewardfly/ProfitMultiplierCoinView.h"

#include <gtest/gtest.h>

using Game::Runtime::UI::ProfitMultiplierCoinView;

TEST(ProfitMultiplierCoinView, ReadsTheMultiplierAsAWholeNumberAndNothingForNone) {
    struct Case {
        float multiplier;
        const char* text;
    };
    for (auto [multiplier, text] : std::initializer_list<Case>{
             {0.0f, ""}, {1e-40f, ""}, {2.0f, "x2"}, {5.0f, "x5"}, {2.5f, "x2"}, {3.5f, "x4"}}) {
        EXPECT_EQ(ProfitMultiplierCoinView::Text(multiplier), text) << multiplier;
    }
}
