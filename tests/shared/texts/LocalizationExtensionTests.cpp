/*
 * Checks the texts built from times, speeds, locations, stations and stats, against expected
 * strings. The tests that need localised wording share a fixture that writes a small table into a
 * temporary folder, makes it the assets root and resets the localization before the test body
 * runs. Root, loaded table, country preference and chosen unit are all state that outlives a
 * single test, so the teardown puts them back. The digital clock and the station keys are tested
 * without that table.
 */
#include "shared/texts/LocalizationExtension.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "shared/localization/LocKeys.h"
#include "shared/localization/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>

namespace fs = std::filesystem;
using namespace Game::Runtime::Data;
using Game::Runtime::Util::Extensions::LocalizationExtension;

namespace {

// A small English table in a temporary assets folder.
class LocalizationExtensionTexts : public testing::Test {
protected:
    void SetUp() override {
        _savedRoot = Engine::Resources::AssetsRoot();
        // The running test's name is part of the folder name, so tests of this fixture running
        // side by side do not delete each other's table.
        _root = fs::temp_directory_path() /
                ("railtrip_locext_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(_root / "text");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the new root is set. Binary mode keeps the "\n" line ends unchanged on
        // Windows too.
        std::ofstream(_root / "text" / "localization.csv", std::ios::binary)
            << "Key,en\n0_s,{0}s\n0_m_1_s,{0}m {1}s\n0_h_1_m,{0}h {1}m\nmph,mph\nkm_h,km/h\n0_free_a,{0} Free\n"
               "forest,Forest\nback_to_school,Back to School\npower_plant,Power Plant\nwater_park,Water Park\n"
               "the_guianas,The Guianas\nwest_south,West South\nsafe,Safe\n";
        Engine::Resources::SetAssetsRoot(_root.string());
        Localization::Reset();
    }
    // The country key goes before RefreshUnits, so the unit is worked out again without the last
    // case's country. The folder is deleted last, when the assets root no longer points at it.
    void TearDown() override {
        Localization::Reset();
        Engine::Resources::SetAssetsRoot(_savedRoot);
        Engine::PlayerPrefs::DeleteKey("COUNTRY_CODE");
        LocalizationExtension::RefreshUnits();
        fs::remove_all(_root);
    }
    fs::path _root;
    std::string _savedRoot;
};

}  // namespace

TEST(LocalizationExtensionClock, DigitalTimes) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Hours appear from 3,600 seconds on, without padding, and are never turned into days: 90,061
    // is 25 * 3,600 + 61, so "25:01:01". A negative time reads as zero.
    for (auto [seconds, text] : std::initializer_list<Case>{
             {0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {3'599, "59:59"}, {3'600, "1:00:00"}, {90'061, "25:01:01"},
             {-5, "00:00"}}) {
        EXPECT_EQ(LocalizationExtension::FormatTimeDigital(seconds), text) << seconds;
    }
}

TEST_F(LocalizationExtensionTexts, VerboseTimesFillTheLocalisedFormats) {
    struct Case {
        int seconds;
        const char* text;
    };
    // At most two units are shown and the rest is cut: 3,725 seconds are 1 h 2 min 5 s and give
    // "1h 2m". The three table rows 0_s, 0_m_1_s and 0_h_1_m cover the ranges below a minute,
    // below an hour and above.
    for (auto [seconds, text] : std::initializer_list<Case>{
             {0, "0s"}, {59, "59s"}, {60, "1m 0s"}, {3'599, "59m 59s"}, {3'725, "1h 2m"}, {90'061, "25h 1m"}}) {
        EXPECT_EQ(LocalizationExtension::FormatTimeVerbose(seconds), text) << seconds;
    }
}

TEST_F(LocalizationExtensionTexts, SpeedRoundsHalfToEvenAndTheUnitFollowsTheCountry) {
    struct Case {
        const char* country;
        float speed;
        const char* text;
    };
    // 42.5 and 43.5 are exact as floats, so both are true ties: one goes down to 42, the other up
    // to 44. An empty country falls back to km/h.
    for (auto [country, speed, text] : std::initializer_list<Case>{{"DE", 42.5f, "42 km/h"},
                                                                   {"DE", 43.5f, "44 km/h"},
                                                                   {"US", 42.5f, "42 mph"},
                                                                   {"GB", 43.5f, "44 mph"},
                                                                   {"", 10.2f, "10 km/h"}}) {
        Engine::PlayerPrefs::SetString("COUNTRY_CODE", country);
        LocalizationExtension::RefreshUnits();
        EXPECT_EQ(LocalizationExtension::AddUnits(speed), text) << country << " " << speed;
    }
}

TEST_F(LocalizationExtensionTexts, NamesOfLocationsStationsAndStats) {
    EXPECT_EQ(LocalizationExtension::Localize(LocationID::Green), "Forest");
    EXPECT_EQ(LocalizationExtension::Localize(LocationID::Fake), "Back to School");
    EXPECT_EQ(LocalizationExtension::Localize(static_cast<LocationID>(42)), "");
    EXPECT_EQ(LocalizationExtension::Localize(StationID::Forest), "Forest");
    EXPECT_EQ(LocalizationExtension::Localize(StationID::PowerPlant), "Power Plant");
    // Some table keys do not follow from the enumerator's name: Aquapark reads the water_park row,
    // and WestSouthCentral reads west_south.
    EXPECT_EQ(LocalizationExtension::Localize(StationID::Aquapark), "Water Park");
    EXPECT_EQ(LocalizationExtension::Localize(StationID::TheGuianas), "The Guianas");
    EXPECT_EQ(LocalizationExtension::Localize(StationID::WestSouthCentral), "West South");
    EXPECT_EQ(LocalizationExtension::Localize(StationID::Unreachable), "");
    EXPECT_EQ(LocalizationExtension::Localize(static_cast<StationID>(500)), "");
    EXPECT_EQ(LocalizationExtension::StatKey(UpgradeStatsType::Capacity), "seats");
    EXPECT_EQ(LocalizationExtension::StatKey(UpgradeStatsType::Wagon), "car");
    // The sprite tag takes the place of {0} in the row "{0} Free".
    EXPECT_EQ(LocalizationExtension::AdsButtonText(), "<sprite=5> Free");
}

// Every station's derived key is one the game's key list has, so no station name shows as "#key#".
TEST(LocalizationExtensionKeys, EveryNamedStationHasAListedKey) {
    for (const auto& entry : Engine::EnumValues<StationID>()) {
        // Unreachable has no display name, its text being empty, so it is exempt from the key
        // check.
        if (entry.Value == StationID::Unreachable) continue;
        const std::string key = LocalizationExtension::StationKey(entry.Value);
        bool listed = false;
        for (const auto& known : LocKeys::All()) listed = listed || known.Key == key;
        EXPECT_TRUE(listed) << entry.Name << " -> " << key;
    }
    // One key that is the enumerator's name in snake case, and one that is not: OilDerrick uses
    // oil_fields.
    EXPECT_EQ(LocalizationExtension::StationKey(StationID::NewYork), "new_york");
    EXPECT_EQ(LocalizationExtension::StationKey(StationID::OilDerrick), "oil_fields");
}
