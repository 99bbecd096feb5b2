// Loads the shipped designer data and checks the rules the rest of the game relies on.
#include "frame/config/AnimalConfig.h"
#include "frame/config/MainConfigLoader.h"
#include "frame/config/PopupTextConfig.h"
#include "frame/config/StationConfig.h"
#include "frame/config/StationPlatformsConfig.h"
#include "frame/config/StopLineConfig.h"
#include "frame/config/UIElementConfig.h"
#include "frame/config/UnitConfig.h"
#include "frame/config/VehicleConfig.h"
#include "platform/core/Log.h"
#include "quests/config/MainQuestConfigs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

using namespace Game::Runtime::Data;
using namespace Game::Runtime::Data::Configs;

namespace {

// Serves as the loader's text reader over the real asset folder, whose path the build supplies.
// Binary mode hands the bytes over unchanged on every platform. A file that cannot be opened is
// returned as nullopt, which the loader treats as missing, while an empty file gives an empty
// text.
std::optional<std::string> ReadAsset(std::string_view relative) {
    std::ifstream in(std::string(RAILTRIP_ASSETS_DIR) + "/" + std::string(relative), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Loads the whole configuration once for the suite and shares it through static members, so the
// tests must only read it. Problems logged during the load are copied out, because the capture
// ends with the setup while the tests run later.
class DesignerData : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The quest kinds must be known before the load; a kind that is not registered would leave
        // a null quest and a warning, and LoadsWithoutWarnings would fail.
        RegisterMainQuestKinds();
        Engine::LogCapture log;
        auto result = MainConfigLoader::Load(ReadAsset);
        s_error = result.Error;
        s_config = result.Config;
        for (const auto& entry : log.Entries())
            if (entry.Level >= Engine::LogLevel::Warning) s_problems.push_back(entry.Text);
    }
    // Frees the configuration when the suite ends instead of leaving it to the destruction of
    // statics at program exit.
    static void TearDownTestSuite() { s_config.reset(); }

    // Stays null if the load fails, which is why each test of the fixture first asserts it and
    // prints s_error.
    static inline std::shared_ptr<MainConfig> s_config;
    static inline std::string s_error;
    static inline std::vector<std::string> s_problems;
};

// A price is free only if it asks for neither resources nor waiting time; a station whose first
// row is free is open from the start.
bool IsFree(const ProgressionConfig& require) { return require.Cost.empty() && require.TimeSeconds == 0; }

}  // namespace

TEST_F(DesignerData, LoadsWithoutWarnings) {
    ASSERT_TRUE(s_config) << s_error;
    // Each stored line becomes a failure of its own, so one run lists all the problems instead of
    // stopping at the first.
    for (const auto& line : s_problems) ADD_FAILURE() << line;
}

TEST_F(DesignerData, OneLocationPerIdInOrderWithValidTuning) {
    ASSERT_TRUE(s_config) << s_error;
    const auto& maps = s_config->Level.Maps;
    ASSERT_EQ(maps.size(), static_cast<size_t>(LocationCount));
    // Starting from 0 forces the first location to pay at least 1; after that each multiplier must
    // be strictly higher than the one before, so equal neighbours fail too.
    int32_t previousMultiplier = 0;
    for (size_t i = 0; i < maps.size(); ++i) {
        const auto& map = maps[i];
        SCOPED_TRACE(Engine::EnumName(map.LocationID));
        EXPECT_EQ(static_cast<int32_t>(map.LocationID), static_cast<int32_t>(i));
        EXPECT_GE(map.MaxLevel(), 1);
        EXPECT_LE(map.MaxLevel(), 5);
        const auto direction = map.TrainLocation.StartLocationDirection;
        EXPECT_TRUE(direction == SplineDirection::Forward || direction == SplineDirection::Backward);
        EXPECT_GE(map.TrainLocation.StartSplinePercent, 0.0f);
        EXPECT_LE(map.TrainLocation.StartSplinePercent, 1.0f);
        EXPECT_GT(map.CoinsMultiplier, previousMultiplier) << "later locations pay more";
        previousMultiplier = map.CoinsMultiplier;
        EXPECT_GT(map.SunIntensity, 0.0f);
        EXPECT_FALSE(map.Prefab.empty());
        EXPECT_GE(map.Train.MaxWagonCount, 2);
        EXPECT_FALSE(map.Traffic.Types.empty());
        EXPECT_NE(map.Traffic.VehiclesMask, VehiclesType::NONE);
        EXPECT_GE(map.Balances.size(), 2u) << "the remote default picks variant 1";
    }
}

TEST_F(DesignerData, EveryStationBelongsToOneLocationWithRowsInEveryVariant) {
    ASSERT_TRUE(s_config) << s_error;
    // The set lives outside the loop over locations, so it catches a station listed twice in one
    // location as well as one shared by two.
    std::set<StationID> seen;
    for (const auto& map : s_config->Level.Maps) {
        SCOPED_TRACE(Engine::EnumName(map.LocationID));
        // The first variant is the yardstick: the others must list the same stations in the same
        // order.
        const auto& reference = map.Balances.front().StationsConfig.StationId;
        for (StationID id : reference) {
            EXPECT_TRUE(Engine::IsDefined(id));
            EXPECT_NE(id, StationID::Unreachable);
            EXPECT_TRUE(seen.insert(id).second) << Engine::EnumName(id) << " listed twice";
        }
        for (size_t v = 0; v < map.Balances.size(); ++v) {
            const auto& balance = map.Balances[v];
            SCOPED_TRACE(v);
            EXPECT_EQ(balance.StationsConfig.StationId, reference) << "variants differ in prices, not in stations";
            // Stations and StationId are parallel lists: entry s of one belongs to entry s of the
            // other. The loop below indexes both, so a difference in length must end the test
            // here.
            ASSERT_EQ(balance.Stations.size(), balance.StationsConfig.StationId.size());
            size_t openAtStart = 0;
            for (size_t s = 0; s < balance.Stations.size(); ++s) {
                const auto& rows = balance.Stations[s].Upgrades;
                SCOPED_TRACE(Engine::EnumName(balance.StationsConfig.StationId[s]));
                // This has to be an assert, since the next line takes the first row.
                ASSERT_FALSE(rows.empty());
                if (IsFree(rows.front().Require)) ++openAtStart;
                for (const auto& row : rows) {
                    EXPECT_GT(row.TicketCost, 0);
                    EXPECT_GT(row.PassangerCount, 0);
                    EXPECT_GT(row.DeliveredPassangerCount, 0);
                    EXPECT_GE(row.Produce.Amount, 1);
                    // Producible resources are told apart by their enum number, so the order of
                    // the enum's values matters: any type numbered below FirstProducedResource is
                    // refused.
                    EXPECT_GE(static_cast<int32_t>(row.Produce.Type), FirstProducedResource);
                    // The limit is 900 seconds for a single upgrade row, with the lower bound left
                    // open so that free rows pass.
                    EXPECT_LE(row.Require.TimeSeconds, 15 * 60) << "levels take minutes, not hours";
                    for (const auto& cost : row.Require.Cost) EXPECT_GT(cost.Amount, 0);
                }
            }
            EXPECT_GE(openAtStart, 2u);
        }
    }
    // Counts the distinct stations of all locations together. Adding a station to the data or
    // removing one means changing this number.
    EXPECT_EQ(seen.size(), 119u);
    const auto& green = s_config->Level.Maps.front().Balances.front().StationsConfig.StationId;
    ASSERT_GE(green.size(), 3u);
    EXPECT_EQ(green[0], StationID::Airport);
    EXPECT_EQ(green[1], StationID::Police);
    EXPECT_EQ(green[2], StationID::Hospital);
}

TEST_F(DesignerData, EveryLineAboveAAndTheExitHasAnOpeningPrice) {
    ASSERT_TRUE(s_config) << s_error;
    for (const auto& map : s_config->Level.Maps) {
        SCOPED_TRACE(Engine::EnumName(map.LocationID));
        // A location with a MaxLevel of 3 has lines A, B and C. A needs no price, B and C take
        // entries 0 and 1 and the exit takes entry 2, so the list is exactly as long as MaxLevel.
        for (const auto& balance : map.Balances) {
            // Lines B.. take entries 0.., the exit takes the last one.
            ASSERT_EQ(balance.LineRequire.size(), static_cast<size_t>(map.MaxLevel()));
            for (const auto& price : balance.LineRequire) {
                EXPECT_FALSE(price.Cost.empty());
                EXPECT_GT(price.TimeSeconds, 0);
            }
            // The quests carry the same prices, so rebuilding the list from them changes nothing.
            BalanceConfig rebuilt = balance;
            // Runs on a copy because CopyLineValues replaces the list and the configuration is
            // shared by the suite. The comparison fails if a price was edited in only one of the
            // two places, or if the quests stand in another order.
            rebuilt.CopyLineValues();
            EXPECT_EQ(rebuilt.LineRequire, balance.LineRequire);
        }
    }
}

TEST_F(DesignerData, ShippedSwitchesAndSoundListsAreUsable) {
    ASSERT_TRUE(s_config) << s_error;
    EXPECT_FALSE(s_config->Debug.IsCheatMoney);
    EXPECT_FALSE(s_config->Debug.IsSkipTutor);
    EXPECT_FALSE(s_config->Audio.TrainHornSound.empty());
    EXPECT_FALSE(s_config->Audio.TrainStopSound.empty());
    // A shorter list would not fail in play: MusicForLocation holds the index to the last entry,
    // so later locations would quietly share its music.
    EXPECT_GE(s_config->Audio.LocationMusic.size(), static_cast<size_t>(LocationCount));
    for (const auto& sound : s_config->Audio.TrainHornSound) EXPECT_FALSE(sound.Clip.empty());
    EXPECT_GT(s_config->SaveDataScheduler.SaveDelay, 0.0f);
    // Walks the enum itself, so a booster type added without a row in the data fails here by name.
    for (auto type : Engine::EnumValues<BoosterType>())
        EXPECT_NE(s_config->Booster.Find(type.Value), nullptr) << type.Name;
}

TEST_F(DesignerData, BoostersRunAndEveryAdBoosterButtonHasItsRow) {
    ASSERT_TRUE(s_config) << s_error;
    for (const auto& row : s_config->Booster.Items) EXPECT_GT(row.ActiveTimeSecond, 0) << Engine::EnumName(row.Type);
    const auto& button = s_config->Monetization.Button;
    using Game::Runtime::Data::Configs::AdsRewardType;
    bool speed = false;
    for (const auto& item : button.ItemsPriority) {
        // One speed booster anywhere in the rotation is enough, so the flag is kept once it is
        // set.
        speed = speed || item.IsBoosterItem(BoosterType::SpeedMultiplier);
        if (item.RewardType == AdsRewardType::Booster) {
            // Only booster rewards need a row, so Type is not looked up for the other kinds of
            // reward.
            EXPECT_NE(s_config->Booster.Find(item.Type), nullptr) << item.Placement;
        }
        EXPECT_FALSE(item.Placement.empty());
    }
    EXPECT_TRUE(speed) << "the event quests ask the rotation for its speed booster";
    EXPECT_EQ(button.MoneyBonus.RewardType, AdsRewardType::SoftCurrency);
    EXPECT_TRUE(button.AllIncome.IsBoosterItem(BoosterType::AllIncomeMultiplier));
    EXPECT_TRUE(button.PassengersMagnet.IsBoosterItem(BoosterType::PassengerMagnet));
    EXPECT_EQ(button.Nitro.RewardType, AdsRewardType::Nitro);
}

// These records are loaded one file at a time and not through the main configuration, so the test
// does without the fixture. A single capture spans all the loads, and the two counts at the end
// therefore speak for every file above them.
TEST(DesignerDataScene, SceneHeldRecordsLoadWithoutWarnings) {
    Engine::LogCapture log;
    std::string error;
    EXPECT_TRUE(MainConfigLoader::LoadRecord<StationConfig>("config/scene/station.json", ReadAsset, &error)) << error;
    EXPECT_TRUE(
        MainConfigLoader::LoadRecord<StationPlatformsConfig>("config/scene/station_platforms.json", ReadAsset, &error))
        << error;
    EXPECT_TRUE(MainConfigLoader::LoadRecord<VehicleConfig>("config/scene/vehicle.json", ReadAsset, &error)) << error;
    EXPECT_TRUE(MainConfigLoader::LoadRecord<StopLineConfig>("config/scene/stop_line.json", ReadAsset, &error))
        << error;
    EXPECT_TRUE(MainConfigLoader::LoadRecord<UnitConfig>("config/scene/unit.json", ReadAsset, &error)) << error;
    EXPECT_TRUE(MainConfigLoader::LoadRecord<AnimalConfig>("config/scene/animal.json", ReadAsset, &error)) << error;
    EXPECT_TRUE(MainConfigLoader::LoadRecord<UIElementConfig>("config/scene/ui_element.json", ReadAsset, &error))
        << error;
    EXPECT_TRUE(MainConfigLoader::LoadRecord<PopupTextConfig>("config/scene/popup_text.json", ReadAsset, &error))
        << error;
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}
