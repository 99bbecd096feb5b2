// The gem prices of the build shortcuts: both curves meet at their bounds and are taken upward.
#include "flow/shortcuts/ShortcutCosts.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using Game::Runtime::Systems::ResourceBuyCost;
using Game::Runtime::Systems::TimerSkipCost;

TEST(ShortcutCosts, ResourcesAndTimersPriceInStepsThatMeetAtTheirBounds) {
    struct Case {
        int32_t amount;
        int32_t gems;
    };
    for (auto [r, gems] : std::initializer_list<Case>{
             {-3, 0}, {0, 0}, {1, 5}, {50, 5}, {51, 6}, {100, 10}, {101, 11}, {300, 20}, {800, 30}, {1500, 40}, {1501, 41}}) {
        EXPECT_EQ(ResourceBuyCost::GetCost(r), gems) << r << " resources";
    }
    for (auto [t, gems] : std::initializer_list<Case>{
             {0, 0}, {1, 5}, {120, 5}, {121, 6}, {300, 10}, {301, 11}, {600, 15}, {1200, 20}, {1800, 25}}) {
        EXPECT_EQ(TimerSkipCost::GetCost(t), gems) << t << " s";
    }
}

}  // namespace
