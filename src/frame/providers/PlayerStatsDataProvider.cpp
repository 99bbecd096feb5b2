/*
 * Turns the saved location key into the current location's id, cycle and absolute index, and keeps
 * the install time and login day count in PlayerPrefs. SetData must run before the current
 * location fields are meaningful, and it also loads the install time and counts the login day.
 * SetNextLocationIndex leaves those fields alone and only prepares the key that GetData then
 * returns in place of the current one.
 */
#include "frame/providers/PlayerStatsDataProvider.h"

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shared/locations/LocationCycleUtility.h"
#include "shared/time/TimeExtensions.h"

#include <algorithm>
#include <charconv>

namespace Game::Runtime::Data::Providers {

using Util::Extensions::TimeExtensions;

PlayerStatsDataProvider::PlayerStatsDataProvider(const Configs::MainConfig& config,
                                                 Gameplay::Locations::LocationSlotResolver& slotResolver)
    : _levelConfig(config.Level), _slotResolver(slotResolver) {}

void PlayerStatsDataProvider::SetData(const std::optional<std::string>& savedKey) {
    LocationID id = LocationID::Green;
    int32_t cycle = 0;
    const bool parsed = savedKey && LocationCycleUtility::TryParse(*savedKey, id, cycle);
    if (!parsed) {
        if (savedKey && !savedKey->empty())
            Engine::Log::Warning("[PlayerStatsDataProvider] Saved location \"{0}\" is not a location key; starting on Green",
                                 *savedKey);
        // TryParse takes both variables by reference, so they are set again in case a failed parse
        // has already written to one.
        id = LocationID::Green;
        cycle = 0;
    }
    // A key of a location that is no longer configured would fail every start.
    if (_slotResolver.GetSlot(id) < 0 && MapsCount() > 0) {
        const LocationID first = _levelConfig.Maps.front().LocationID;
        Engine::Log::Warning("[PlayerStatsDataProvider] Saved location \"{0}\" is not configured; starting on {1}",
                             savedKey.value_or(""), Engine::EnumName(first));
        id = first;
        cycle = 0;
    }

    CurrentLocation = id;
    // The key is rebuilt from the resolved id and cycle, so after a fallback it names the location
    // really in use, not the saved text.
    CurrentLocationName = LocationCycleUtility::BuildKeyFor(id, cycle);
    CycleIndex = cycle;
    // With 5 maps, slot 2 in cycle 1 gives 2 + 1 * 5 = 7. With no maps the slot is clamped to 0
    // and the index is 0.
    AbsoluteLocationIndex = std::max(_slotResolver.GetSlot(id), 0) + cycle * MapsCount();

    const int64_t now = TimeExtensions::Now();
    bool haveInstallDate = false;
    if (Engine::PlayerPrefs::HasKey(InstallDateKey)) {
        const std::string text = Engine::PlayerPrefs::GetString(InstallDateKey);
        int64_t value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first non-digit without an error, so the end check is what
        // rejects text such as "123abc".
        if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) {
            InstallDate = value;
            haveInstallDate = true;
        } else {
            Engine::Log::Warning("[PlayerStatsDataProvider] Unreadable install time \"{0}\"; using now", text);
        }
    }
    if (!haveInstallDate) {
        InstallDate = now;
        SaveInstallDate(now);
    }
    TryCountLoginDay(now);
}

std::string PlayerStatsDataProvider::GetData() const {
    return _isLocationChangeRequested ? _nextLocationName : CurrentLocationName;
}

void PlayerStatsDataProvider::SetNextLocationIndex(int32_t absoluteIndex) {
    const int32_t count = MapsCount();
    if (count <= 0) {
        Engine::Log::Error("[PlayerStatsDataProvider] No location is configured; the next location stays unset");
        return;
    }
    // With 5 maps, index 12 gives slot 2 in cycle 2, while -1 has remainder -1 and wraps to slot 4
    // in cycle 0.
    int32_t slot = absoluteIndex % count;
    if (slot < 0) slot += count;
    const int32_t cycle = absoluteIndex < 0 ? 0 : absoluteIndex / count;
    _nextLocationName = LocationCycleUtility::BuildKeyFor(_levelConfig.Maps[static_cast<size_t>(slot)].LocationID, cycle);
    _isLocationChangeRequested = true;
}

void PlayerStatsDataProvider::SaveInstallDate(int64_t seconds) {
    Engine::PlayerPrefs::SetString(InstallDateKey, std::to_string(seconds));
    Engine::PlayerPrefs::Save();
}

void PlayerStatsDataProvider::TryCountLoginDay(int64_t seconds) {
    // Loaded before the day check, so LoginDays is right even when today is already counted.
    LoginDays = Engine::PlayerPrefs::GetInt(LoginDaysKey, 0);
    // Floor division, so a clock before 1970 still gives whole days.
    int64_t day = seconds / SecondsPerDay;
    // Division truncates toward zero: -1 second gives day 0, corrected here to -1, while exactly
    // -86400 is already -1.
    if (seconds < 0 && seconds % SecondsPerDay != 0) --day;
    const int32_t today = static_cast<int32_t>(day);
    if (today != Engine::PlayerPrefs::GetInt(LastLoginDayKey, 0)) {
        // Not flushed here; the Save in AddLoginDayAndSave writes the day and the new count
        // together.
        Engine::PlayerPrefs::SetInt(LastLoginDayKey, today);
        AddLoginDayAndSave();
    }
}

void PlayerStatsDataProvider::AddLoginDayAndSave() {
    ++LoginDays;
    Engine::PlayerPrefs::SetInt(LoginDaysKey, LoginDays);
    Engine::PlayerPrefs::Save();
}

}  // namespace Game::Runtime::Data::Providers
