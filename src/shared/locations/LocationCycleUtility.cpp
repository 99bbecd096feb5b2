/*
 * Turns a location and its cycle into a text key and reads such a key back. TryParse cuts the key
 * at the first separator, hands the front to ParseId and the rest to ParseInt; ParseBaseId wraps
 * it with a fallback. Reading is looser than writing: "green_01" parses to the pair that
 * BuildKeyFor writes as "Green_1", so rebuild a key before comparing it as text.
 */
#include "shared/locations/LocationCycleUtility.h"

#include "platform/data/Record.h"

#include <charconv>
#include <limits>
#include <optional>

namespace Game::App::Scripts::Runtime::Util {

using Game::Runtime::Data::LocationID;

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A decimal 32-bit integer, surrounding white space and one leading sign allowed.
std::optional<int32_t> ParseInt(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Stops before the 64-bit sum can overflow on a long run of digits. The limit is one above
        // the 32-bit maximum so that "-2147483648" gets through; without the minus sign the same
        // digits fail the range check below.
        if (value > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(value);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Names are tried before numbers. A number is not checked against the members, so the result may
// be a value without a name; LocationSlotResolver answers -1 for one that is not configured.
std::optional<LocationID> ParseId(std::string_view text) {
    for (const auto& entry : Engine::EnumValues<LocationID>())
        if (EqualsIgnoreCase(entry.Name, text)) return entry.Value;
    if (auto number = ParseInt(text)) return static_cast<LocationID>(*number);
    return std::nullopt;
}

}  // namespace

std::string LocationCycleUtility::BuildKeyFor(LocationID id, int32_t cycle) {
    std::string key = Engine::EnumName(id);
    if (cycle <= 0) return key;
    key += LoopSeparator;
    key += std::to_string(cycle);
    return key;
}

bool LocationCycleUtility::TryParse(std::string_view key, LocationID& id, int32_t& cycle) {
    id = static_cast<LocationID>(0);
    cycle = 0;
    if (key.empty()) return false;

    const size_t separator = key.find(LoopSeparator);
    const std::string_view idPart = separator == std::string_view::npos ? key : key.substr(0, separator);
    const auto parsedId = ParseId(idPart);
    if (!parsedId) return false;

    int32_t parsedCycle = 0;
    if (separator != std::string_view::npos) {
        // Everything after the first separator must be one number: "Green_" and "Green_1_2" both
        // fail, while "Green_0" reads as cycle 0.
        const auto number = ParseInt(key.substr(separator + LoopSeparator.size()));
        if (!number || *number < 0 || *number > MaxCycle) return false;
        parsedCycle = *number;
    }
    id = *parsedId;
    cycle = parsedCycle;
    return true;
}

LocationID LocationCycleUtility::ParseBaseId(std::string_view key) {
    LocationID id{};
    int32_t cycle = 0;
    return TryParse(key, id, cycle) ? id : LocationID::Green;
}

}  // namespace Game::App::Scripts::Runtime::Util
