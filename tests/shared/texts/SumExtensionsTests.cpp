/*
 * Checks how amounts become short texts with sprite tags, and which of them are scaled by the
 * location multiplier. The multiplier is static state shared by all calls, so the test that
 * changes it holds a guard, and the other tests count on a value of 1. Expected strings are
 * compared exactly, including tag position, spaces and line ends.
 */
#include "shared/texts/SumExtensions.h"

#include <gtest/gtest.h>

#include <initializer_list>

using Game::Runtime::Data::ResourceType;
using Game::Runtime::Data::Configs::ResourceCost;
using Game::Runtime::Util::Extensions::SumExtensions;

namespace {
// Resets the multiplier in its destructor, so that it is back at 1 however the test body ends.
// Without it, later tests in the same process would see scaled coin amounts.
struct MultiplierGuard {
    ~MultiplierGuard() { SumExtensions::SetMultiplier(1); }
};
}  // namespace

TEST(SumExtensions, AbbreviatesInThousandStepsAndCutsDigits) {
    struct Case {
        int64_t value;
        const char* text;
    };
    // Digits are cut, not rounded: two decimals below 10 of a unit, one from 10 on, with trailing
    // zeros dropped. So 1,099 gives "1.09K", 12,345 gives "12.3K", and 10,099 is cut to 10.0 and
    // shows "10K". Q is the largest unit, so bigger values just grow in front of it, as in
    // "2000Q". Negative amounts are printed in full.
    for (auto [value, text] : std::initializer_list<Case>{{0, "0"},
                                                          {999, "999"},
                                                          {1'000, "1K"},
                                                          {1'005, "1K"},
                                                          {1'050, "1.05K"},
                                                          {1'099, "1.09K"},
                                                          {1'999, "1.99K"},
                                                          {9'999, "9.99K"},
                                                          {10'000, "10K"},
                                                          {10'099, "10K"},
                                                          {12'345, "12.3K"},
                                                          {99'999, "99.9K"},
                                                          {123'456, "123.4K"},
                                                          {999'999, "999.9K"},
                                                          {1'000'000, "1M"},
                                                          {1'500'000, "1.5M"},
                                                          {999'999'999, "999.9M"},
                                                          {1'000'000'000, "1B"},
                                                          {2'000'000'000'000, "2T"},
                                                          {1'500'000'000'000'000, "1.5Q"},
                                                          {2'000'000'000'000'000'000, "2000Q"},
                                                          {-5'000, "-5000"}}) {
        EXPECT_EQ(SumExtensions::GetPriceNoSprite(value), text) << value;
    }
}

TEST(SumExtensions, CoinTextsUseTheLocationMultiplierAndOthersDoNot) {
    MultiplierGuard guard;
    SumExtensions::SetMultiplier(3);
    // 500 * 3 is 1,500, shown as "1.5K"; the star and plain texts below keep 500.
    EXPECT_EQ(SumExtensions::GetPriceCoins(500), "1.5K<sprite=0>");
    EXPECT_EQ(SumExtensions::GetPriceStars(500), "500<sprite=3>");
    EXPECT_EQ(SumExtensions::GetPriceNoSprite(500), "500");
    // Gem prices carry the tag in front and are not abbreviated.
    EXPECT_EQ(SumExtensions::GetGemsPrice(12000), "<sprite=10>12000");
    EXPECT_EQ(SumExtensions::GetPriceResource(ResourceCost(ResourceType::Coin, 500)),
              "1.5K<sprite=\"resource_types_icons\" index=0> ");
    // The type-and-amount form never multiplies, even for coins.
    EXPECT_EQ(SumExtensions::GetPriceResource(0, 500), "<sprite=\"resource_types_icons\" index=0> 500");
    // With the multiplier still at 3 the product would be 12 * 10^18, beyond the int64_t maximum
    // of about 9.22 * 10^18, so the result stops at INT64_MAX instead of wrapping.
    EXPECT_EQ(SumExtensions::Multiply(4'000'000'000'000'000'000), INT64_MAX);
}

TEST(SumExtensions, ResourceListsAndTags) {
    const std::vector<ResourceCost> costs = {{ResourceType::Coin, 1500}, {ResourceType::Mail, 3}};
    // In a list, every entry gets a plus sign and ends with a line break, the last one included.
    EXPECT_EQ(SumExtensions::GetPriceResources(costs),
              "+1.5K<sprite=\"resource_types_icons\" index=0>\n"
              "+3<sprite=\"resource_types_icons\" index=20>\n");
    EXPECT_EQ(SumExtensions::GetPriceResources({}), "");
    // The same cost on its own has no plus sign and ends with a space instead of a line break.
    EXPECT_EQ(SumExtensions::GetPriceResource(costs[0]), "1.5K<sprite=\"resource_types_icons\" index=0> ");
    // Given as type number and amount, the tag comes first and the amount follows it.
    EXPECT_EQ(SumExtensions::GetPriceResource(20, 3), "<sprite=\"resource_types_icons\" index=20> 3");
    EXPECT_EQ(SumExtensions::GetResourceIcon(31), "<sprite=\"resource_types_icons\" index=31>");
    EXPECT_EQ(SumExtensions::GetWhiteGreenText("a", "b"), "<color=#FFFFFF>a<color=#31E144>b</color>");
}

TEST(SumExtensions, ResultsStayValidAfterLaterCalls) {
    const std::string first = SumExtensions::GetPriceNoSprite(1500);
    const std::string second = SumExtensions::GetPriceNoSprite(2500);
    EXPECT_EQ(first, "1.5K");
    EXPECT_EQ(second, "2.5K");
}
