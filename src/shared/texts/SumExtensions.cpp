/*
 * Builds number and price texts in one static buffer. The text getters empty it, directly or
 * through a clearing Convert, append digits and sprite tags in display order and return a copy.
 * Convert picks the step, GetDecimalPlaces cuts the digits and AppendShort trims them. Code that
 * adds a number to a text already begun must call Convert with clear off, or the beginning is
 * lost.
 */
#include "shared/texts/SumExtensions.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace Game::Runtime::Util::Extensions {
namespace {

bool IsCoin(const Data::Configs::ResourceCost& cost) { return cost.Type == Data::ResourceType::Coin; }

// "0.##": at most two decimals, trailing zeros and a trailing point dropped. The shown values are
// whole hundredths or tenths, far from any rounding boundary. Always a '.', whatever the locale.
void AppendShort(float value, std::string& out) {
    std::string text = fmt::format("{:.2f}", static_cast<double>(value));
    while (!text.empty() && text.back() == '0') text.pop_back();
    // The point stops the zero trimming above, so "10.00" ends as "10" and not "1".
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A tiny negative value prints as "-0.00" and is trimmed to "-0".
    if (text == "-0") text = "0";
    out += text;
}

}  // namespace

void SumExtensions::GetDecimalPlaces(int64_t number, int64_t threshold, std::string& builder) {
    // Integer division cuts instead of rounding: 1,234,567 at the million step gives 123, shown as
    // 1.23, and 12,345 at the thousand step gives 1234, shown as 12.3. The threshold must be at
    // least 100, or the divisor becomes 0.
    const int64_t hundredths = number / (threshold / 100);
    float shown;
    if (hundredths <= 999)
        shown = static_cast<float>(hundredths) * 0.01f;
    else
        shown = static_cast<float>(hundredths / 10) * 0.1f;
    AppendShort(shown, builder);
}

void SumExtensions::Convert(int64_t money, bool clear) {
    if (clear) Sb.clear();
    // Negative amounts also land here and are written in full.
    if (money < Numbers[0].Threshold) {
        Sb += std::to_string(money);
        return;
    }
    // The walk stops at the last step, so larger amounts just grow in front of its letter: 5,000
    // times that threshold shows 5000Q.
    size_t step = 0;
    while (step + 1 < Numbers.size() && money >= Numbers[step + 1].Threshold) ++step;
    GetDecimalPlaces(money, Numbers[step].Threshold, Sb);
    Sb += Numbers[step].Letter;
}

std::string SumExtensions::GetGemsPrice(int32_t gems) {
    Sb.clear();
    Sb += GemSprite;
    Sb += std::to_string(gems);
    return Sb;
}

std::string SumExtensions::GetPriceCoins(int64_t money) {
    Convert(Multiply(money));
    Sb += CoinSprite;
    return Sb;
}

std::string SumExtensions::GetPriceStars(int32_t stars) {
    Convert(stars);
    Sb += StarSprite;
    return Sb;
}

std::string SumExtensions::GetPriceNoSprite(int64_t money) {
    Convert(money);
    return Sb;
}

std::string SumExtensions::GetPriceResources(const std::vector<Data::Configs::ResourceCost>& costs) {
    Sb.clear();
    for (const auto& cost : costs) {
        Sb += '+';
        // Clear is off to keep the lines already built.
        Convert(IsCoin(cost) ? Multiply(cost.Amount) : cost.Amount, false);
        AppendResourceTag(static_cast<int32_t>(cost.Type));
        Sb += '\n';
    }
    return Sb;
}

std::string SumExtensions::GetPriceResource(const Data::Configs::ResourceCost& cost) {
    Convert(IsCoin(cost) ? Multiply(cost.Amount) : cost.Amount);
    AppendResourceTag(static_cast<int32_t>(cost.Type));
    Sb += ' ';
    return Sb;
}

// The tag comes first here, and the amount is shown as passed, without the coins multiplier.
std::string SumExtensions::GetPriceResource(int32_t type, int32_t amount) {
    Sb.clear();
    AppendResourceTag(type);
    Sb += ' ';
    Convert(amount, false);
    return Sb;
}

std::string SumExtensions::GetResourceIcon(int32_t type) {
    Sb.clear();
    AppendResourceTag(type);
    return Sb;
}

void SumExtensions::AppendResourceTag(int32_t type) {
    Sb += "<sprite=\"resource_types_icons\" index=";
    Sb += std::to_string(type);
    Sb += '>';
}

int64_t SumExtensions::Multiply(int64_t value) {
    int64_t result;
    // An overflow needs two non-zero factors, so their signs tell which limit the true product
    // passed.
    if (__builtin_mul_overflow(value, _multiplier, &result))
        return (value < 0) != (_multiplier < 0) ? std::numeric_limits<int64_t>::min()
                                                : std::numeric_limits<int64_t>::max();
    return result;
}

void SumExtensions::SetMultiplier(int64_t multiplier) { _multiplier = multiplier; }

bool SumExtensions::Approximately(double a, double b, double epsilon) { return std::fabs(a - b) < epsilon; }

std::string SumExtensions::GetWhiteGreenText(std::string_view white, std::string_view green) {
    Sb.clear();
    Sb += "<color=#FFFFFF>";
    Sb += white;
    Sb += "<color=#31E144>";
    Sb += green;
    Sb += "</color>";
    return Sb;
}

}  // namespace Game::Runtime::Util::Extensions
