#pragma once
// Number and price texts: values from 1,000 on in steps of a thousand (K, M, B, T, Q), hundredths
// below ten units and tenths from ten units on, further digits cut (999,999 shows 999.9K). Coin
// amounts show times the current location's coins multiplier. Main thread only: every text is
// built in one shared buffer, and each call returns its own copy.
#include "frame/types/ResourceCost.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Runtime::Util::Extensions {

class SumExtensions {
public:
    struct Step {
        int64_t Threshold;
        char Letter;
    };
    static constexpr std::array<Step, 5> Numbers = {{{1'000, 'K'},
                                                     {1'000'000, 'M'},
                                                     {1'000'000'000, 'B'},
                                                     {1'000'000'000'000, 'T'},
                                                     {1'000'000'000'000'000, 'Q'}}};

    static std::string GetGemsPrice(int32_t gems);
    static std::string GetPriceCoins(int64_t money);
    static std::string GetPriceStars(int32_t stars);
    static std::string GetPriceNoSprite(int64_t money);
    static std::string GetPriceResources(const std::vector<Data::Configs::ResourceCost>& costs);
    static std::string GetPriceResource(const Data::Configs::ResourceCost& cost);
    static std::string GetPriceResource(int32_t type, int32_t amount);
    static std::string GetResourceIcon(int32_t type);
    // Appends the abbreviated text of money to the shared buffer, emptying it first when clear.
    static void Convert(int64_t money, bool clear = true);
    // Appends number scaled to the step of `threshold`, without the step's letter.
    static void GetDecimalPlaces(int64_t number, int64_t threshold, std::string& builder);
    // Saturates instead of overflowing.
    static int64_t Multiply(int64_t value);
    static void SetMultiplier(int64_t multiplier);
    static int64_t Multiplier() { return _multiplier; }
    static bool Approximately(double a, double b, double epsilon = 0.000001);
    static std::string GetWhiteGreenText(std::string_view white, std::string_view green);

    static constexpr std::string_view CoinSprite = "<sprite=0>";
    static constexpr std::string_view StarSprite = "<sprite=3>";
    static constexpr std::string_view AdSprite = "<sprite=5>";
    static constexpr std::string_view GemSprite = "<sprite=10>";

private:
    static void AppendResourceTag(int32_t type);

    static inline int64_t _multiplier = 1;
    static inline std::string Sb;
};

}  // namespace Game::Runtime::Util::Extensions
