#pragma once
// The texts the analytics events carry, shared by the event families of GameAnalyticsService:
// names in snake case, numbers in decimal, query values escaped, prices in millionths, and the
// name of a value from its table.
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "shared/analytics/GameAnalyticsService.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Runtime::Services::Analytics::Values {

inline std::string SnakeCase(std::string_view name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (std::isupper(c)) {
            if (i > 0) out += '_';
            out += static_cast<char>(std::tolower(c));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

inline std::string Lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

inline std::string Decimal(int32_t value) { return std::to_string(value); }

// Query values go out percent-escaped: a currency code comes from the store, not from us.
inline std::string Escaped(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The price in millionths, from its decimal digits (4.99 is 4990000, never 4989999), the
// fraction beyond six places dropped.
inline int64_t PriceMicros(double price) {
    const std::string text = fmt::format("{}", price);
    if (text.find_first_of("eEn") != std::string::npos) return static_cast<int64_t>(std::trunc(price * 1e6));
    const bool negative = !text.empty() && text[0] == '-';
    int64_t whole = 0;
    int64_t fraction = 0;
    int digits = 0;
    bool afterPoint = false;
    for (char c : text) {
        if (c == '.') {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            if (!afterPoint) whole = whole * 10 + (c - '0');
            else if (digits < 6) {
                fraction = fraction * 10 + (c - '0');
                ++digits;
            }
        }
    }
    for (; digits < 6; ++digits) fraction *= 10;
    const int64_t micros = whole * 1000000 + fraction;
    return negative ? -micros : micros;
}

inline Engine::Json::Value ToJson(const GameAnalyticsService::Param::Value& value) {
    return std::visit(
        [](const auto& v) -> Engine::Json::Value {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::nullptr_t>)
                return nullptr;
            else if constexpr (std::is_same_v<V, float>)
                return Engine::Json::FloatValue(v);
            else
                return v;
        },
        value);
}

// The analytics text of a value numbered from 0, or none (one warning naming the report) when
// the value is outside the table.
template <size_t N>
inline std::optional<std::string_view> TableName(const std::string_view (&names)[N], int32_t value, std::string_view report,
                                          std::string_view what) {
    if (value >= 0 && static_cast<size_t>(value) < N) return names[static_cast<size_t>(value)];
    Engine::Log::Warning("[GameAnalyticsService] {}: unknown {} {}", report, what, value);
    return std::nullopt;
}

}  // namespace Game::Runtime::Services::Analytics::Values
