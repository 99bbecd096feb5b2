/*
 * Turns enum values, seconds and speeds into display text. Names take two stages: the value is
 * mapped to a text key, then the key is checked against the game's key list before the table is
 * asked, and a value without a key ends as empty text. Texts with placeholders go through a
 * formatter that falls back to the raw pattern. The unit choice is the one piece of changing
 * state, read from the stored country code when first needed.
 */
#include "shared/texts/LocalizationExtension.h"

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shared/localization/LocKeys.h"
#include "shared/localization/Localization.h"
#include "shared/texts/SumExtensions.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <utility>

namespace Game::Runtime::Util::Extensions {
namespace {

using Data::LocationID;
using Data::StationID;
using Data::UpgradeStatsType;

constexpr std::string_view COUNTRY_CODE = "COUNTRY_CODE";

// Localised format texts are designer data: a broken one shows as it stands rather than failing.
template <class... Args>
std::string FormatText(const std::string& format, Args... args) {
    // The pattern is known only at run time, so fmt cannot check it while compiling and a bad
    // placeholder throws here.
    try {
        return fmt::format(fmt::runtime(format), args...);
    } catch (const fmt::format_error& e) {
        Engine::Log::Warning("[LocalizationExtension] Bad format text '{}': {}", format, e.what());
        return format;
    }
}

// Puts an underscore before each capital but a leading one: "BackToSchool" gives "back_to_school".
// A run of capitals is split too, so "USA" would give "u_s_a".
std::string SnakeCase(std::string_view name) {
    std::string key;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // The cast matters: the cctype functions are undefined for a negative char.
        if (std::isupper(static_cast<unsigned char>(c))) {
            if (i > 0) key += '_';
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            key += c;
        }
    }
    return key;
}

}  // namespace

std::string LocalizationExtension::FormatTimeDigital(int seconds) {
    // A countdown that overshot shows zero rather than negative digits.
    const int t = seconds < 0 ? 0 : seconds;
    if (t < 3600) return fmt::format("{:02}:{:02}", t / 60, t % 60);
    // 3725 seconds give "1:02:05".
    return fmt::format("{}:{:02}:{:02}", t / 3600, (t % 3600) / 60, t % 60);
}

std::string LocalizationExtension::FormatTimeVerbose(int seconds) {
    const int t = seconds < 0 ? 0 : seconds;
    if (t < 60) return FormatText(LocKeys::S(), t % 60);
    if (t < 3600) return FormatText(LocKeys::M1S(), t / 60, t % 60);
    // Seconds are dropped from an hour on: 3725 passes 1 and 2.
    return FormatText(LocKeys::H1M(), t / 3600, (t % 3600) / 60);
}

std::string_view LocalizationExtension::LocationKey(LocationID location) {
    switch (location) {
        case LocationID::Green: return "forest";
        case LocationID::Desert: return "desert";
        case LocationID::Mountains: return "mountains";
        case LocationID::Islands: return "islands";
        case LocationID::Europe: return "europe";
        case LocationID::USA: return "usa";
        case LocationID::Zen: return "zen_valley";
        case LocationID::Minecraft: return "craftlands";
        case LocationID::Dreamland: return "dreamland";
        case LocationID::SouthAmerica: return "south_america";
        case LocationID::BackToSchool:
        case LocationID::Fake: return "back_to_school";
    }
    // A value outside the cases gets an empty key, which ByKey turns into empty text without a
    // warning.
    return {};
}

std::string_view LocalizationExtension::StatKey(UpgradeStatsType stat) {
    switch (stat) {
        case UpgradeStatsType::Speed: return "speed";
        case UpgradeStatsType::Income: return "income";
        // Some keys differ from the enum name, as here and for Wagon, so they cannot be derived
        // from it.
        case UpgradeStatsType::Capacity: return "seats";
        case UpgradeStatsType::Fuel: return "fuel";
        case UpgradeStatsType::Wagon: return "car";
    }
    return {};
}

std::string LocalizationExtension::StationKey(StationID station) {
    // Stations whose key is not the snake case of their name. They are matched before the
    // derivation, which would turn Sakura into "sakura" instead of "sakura_garden".
    static constexpr std::pair<StationID, std::string_view> exceptions[] = {
        {StationID::Aquapark, "water_park"},        {StationID::OilDerrick, "oil_fields"},
        {StationID::WestSouthCentral, "west_south"}, {StationID::WestNorthCentral, "west_north"},
        {StationID::Bamboo, "bamboo_forest"},       {StationID::Lotus, "lotus_village"},
        {StationID::Buddha, "buddha_temple"},       {StationID::Dragon, "dragon_peak"},
        {StationID::Sakura, "sakura_garden"},
    };
    if (station == StationID::Unreachable || !Engine::IsDefined(station)) return {};
    for (const auto& [id, key] : exceptions)
        if (id == station) return std::string(key);
    return SnakeCase(Engine::EnumName(station));
}

namespace {
// Only keys the game's own key list has are asked for, so a derived key never shows as "#key#".
std::string ByKey(std::string_view key) {
    // A value without a name is expected and stays quiet; a key that is missing from the list is
    // logged below.
    if (key.empty()) return {};
    for (const auto& entry : LocKeys::All())
        if (entry.Key == key) return Localization::Get(key);
    Engine::Log::Warning("[LocalizationExtension] No text key '{}'", key);
    return {};
}
}  // namespace

std::string LocalizationExtension::Localize(LocationID location) { return ByKey(LocationKey(location)); }

std::string LocalizationExtension::Localize(UpgradeStatsType stat) { return ByKey(StatKey(stat)); }

std::string LocalizationExtension::Localize(StationID station) { return ByKey(StationKey(station)); }

std::string LocalizationExtension::AddUnits(float speed) {
    const long rounded = std::lrint(speed);  // halves to even in the default rounding mode
    return fmt::format("{} {}", rounded, IsMph() ? LocKeys::Mph() : LocKeys::KmH());
}

std::string LocalizationExtension::AdsButtonText() {
    return FormatText(LocKeys::FreeA(), std::string(SumExtensions::AdSprite));
}

bool LocalizationExtension::IsMph() {
    // RefreshUnits stores 0 or 1, so the negative start value triggers the read just once.
    if (_isMph < 0) RefreshUnits();
    return _isMph == 1;
}

void LocalizationExtension::RefreshUnits() {
    const std::string country = Engine::PlayerPrefs::GetString(COUNTRY_CODE);
    // The match is exact and case-sensitive: "us" would select km/h.
    _isMph = (country == "US" || country == "GB") ? 1 : 0;
}

}  // namespace Game::Runtime::Util::Extensions
