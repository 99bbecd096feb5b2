#pragma once
// Which location instance is current (key, LocationID, cycle, absolute index), the key to store
// for the next one on a location change, the install time and the count of login days.
#include "frame/config/MainConfig.h"
#include "shared/locations/LocationSlotResolver.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Runtime::Data::Providers {

class PlayerStatsDataProvider {
public:
    static constexpr std::string_view InstallDateKey = "install_time";
    static constexpr std::string_view LoginDaysKey = "login_days";
    static constexpr std::string_view LastLoginDayKey = "last_login_day";
    static constexpr int64_t SecondsPerDay = 86400;

    PlayerStatsDataProvider(const Configs::MainConfig& config, Gameplay::Locations::LocationSlotResolver& slotResolver);

    // The saved current key. A missing or malformed key starts on Green; a key of a location
    // that is not configured starts on the first configured location.
    void SetData(const std::optional<std::string>& savedKey);
    // The key to store: the next location's once a change was asked for.
    std::string GetData() const;
    void SetNextLocationIndex(int32_t absoluteIndex);
    int32_t MapsCount() const { return static_cast<int32_t>(_levelConfig.Maps.size()); }

    void SaveInstallDate(int64_t seconds);
    void TryCountLoginDay(int64_t seconds);
    void AddLoginDayAndSave();

    LocationID CurrentLocation = LocationID::Green;
    std::string CurrentLocationName = "Green";
    int64_t InstallDate = 0;
    int32_t LoginDays = 0;
    int32_t CycleIndex = 0;
    int32_t AbsoluteLocationIndex = 0;

private:
    const Configs::LevelConfig& _levelConfig;
    Gameplay::Locations::LocationSlotResolver& _slotResolver;
    bool _isLocationChangeRequested = false;
    std::string _nextLocationName;
};

}  // namespace Game::Runtime::Data::Providers
