#pragma once
// Display names of locations, stations and upgrade stats, time texts, speeds with their unit and
// the free-by-ad button text, all through the localisation table.
#include "frame/types/LocationID.h"
#include "frame/types/StationID.h"
#include "frame/types/UpgradeStatsType.h"

#include <string>
#include <string_view>

namespace Game::Runtime::Util::Extensions {

class LocalizationExtension {
public:
    // "mm:ss" below an hour, "h:mm:ss" from an hour on (hours not wrapped at 24).
    static std::string FormatTimeDigital(int seconds);
    // The localised "{0} s", "{0} m {1} s" or "{0} h {1} m".
    static std::string FormatTimeVerbose(int seconds);
    static std::string Localize(Data::LocationID location);
    static std::string Localize(Data::UpgradeStatsType stat);
    static std::string Localize(Data::StationID station);
    // The speed rounded half to even, a blank and the unit; only the unit text follows the country.
    static std::string AddUnits(float speed);
    static std::string AdsButtonText();

    // Text keys behind the names; empty for a value without a name.
    static std::string_view LocationKey(Data::LocationID location);
    static std::string_view StatKey(Data::UpgradeStatsType stat);
    static std::string StationKey(Data::StationID station);

    // The unit is chosen from the stored country code once per run, at first use; this reads it again.
    static void RefreshUnits();

    // Speeds and distances read in miles per hour and feet (the United States and Britain).
    static bool IsMph();

private:
    static inline int _isMph = -1;  // not read yet
};

}  // namespace Game::Runtime::Util::Extensions
