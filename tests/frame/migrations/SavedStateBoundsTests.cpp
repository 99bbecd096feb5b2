// Saved numbers far out of the game's range (an edited or damaged document) are brought into it,
// one warning naming each field, and the document as it was is kept.
#include "frame/save/SaveTestSupport.h"

#include "frame/migrations/MigrationDataManager.h"
#include "frame/migrations/SavedStateBounds.h"
#include "frame/save/Repository.h"
#include "platform/core/Log.h"

#include <functional>
#include <limits>

using namespace Game::Runtime::Data;
using namespace Game::Runtime::Services::SaveLoad;
using namespace Game::Runtime::Services::SaveLoad::Migration;
using namespace SaveTest;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PlayerPrefs;

TEST(SavedStateBounds, TheFullCapacityLevelBuysEveryWagonAndSeat) {
    // Start 5 seats; +10 a level; a head wagon holds 20, a simple one 30; five wagons; a new
    // wagon starts with 2. Levels 2-3 fill wagon 0 (25), 4 adds wagon 1, 5-6 fill it (22),
    // 7 adds wagon 2, 8-10 fill it (32), 11-14 wagon 3 (32), 15 adds wagon 4, 16-17 bring the
    // train to 133 of its 130 seats.
    MainConfig config = ConfigWithMaps(1);
    EXPECT_EQ(SavedStateBounds::FullCapacityLevel(config, config.Level.Maps[0]), 17);
    config.Level.Maps[0].Train.MaxWagonCount = 2;  // 2 head wagons of 20: 40 seats, full at 47
    // Level by level the seats are 5, 15 and 25, then a second wagon with 2 makes 27, then 37 and
    // 47. The sixth level is the first to reach 40.
    EXPECT_EQ(SavedStateBounds::FullCapacityLevel(config, config.Level.Maps[0]), 6);
    // Upgrades now add no seats, so the total of 40 is out of reach and the search has to end for
    // another reason. Only an upper bound is checked.
    config.Level.Maps[0].Upgrade.Wagon.AddWagonCapacityValue = 0;  // nothing to buy but wagons
    EXPECT_LT(SavedStateBounds::FullCapacityLevel(config, config.Level.Maps[0]), 5);
}

// Each case plays a new game, damages one field of its saved document, stores it and loads it as
// the game would. The value must come back in range, with one warning and a backup, and a second
// pass must find nothing more to correct.
TEST_F(SaveFixture, OutOfRangeSavedNumbersAreClampedWithOneWarningEach) {
    const MainConfig config = [] {
        MainConfig c = ConfigWithMaps(2);  // three levels a location
        // One leaderboard event of the player and three bots: places 1 to 4.
        Configs::LeaderboardEventConfig event;
        event.EventId = LeaderboardEventId::FirstToTheStation;
        event.BotsConfig.Bots.resize(3);
        // The count of milestones limits MilestonesClaimed: with two configured, the last case
        // expects 900 to come down to 3.
        event.Milestones.resize(2);
        c.LeaderboardEventCycleConfig._events = {event};
        return c;
    }();
    // Computed and not written as a number, so the capacity case follows the configuration.
    // Maps[0] is Green, the location that case damages.
    const int32_t fullCapacity = SavedStateBounds::FullCapacityLevel(config, config.Level.Maps[0]);
    struct Case {
        const char* field;   // named in the warning
        const char* json;    // laid over the played document
        std::function<bool(const GameStateData&)> holds;
    };
    // The return type is spelled out because a plain auto would return a copy of the whole record
    // at each use.
    const auto green = [](const GameStateData& s) -> const TrainStatsData& { return s.TrainStats->at("Green"); };
    // Some numbers also strain the conversion before any range applies: 9223372036854775808 is one
    // more than a signed 64-bit integer holds, and 1e39 is beyond the largest float. Too high
    // levels and times go to their upper limit and negative numbers to 0, but the oversized spline
    // progress goes to 0 as well. For the location key only the number after the name is limited.
    for (const auto& c : std::vector<Case>{
             {"TrainStats.Green.CapacityLevel", R"({"TrainStats":{"Green":{"CapacityLevel":100000}}})",
              [&](auto& s) { return green(s).CapacityLevel == fullCapacity; }},
             {"TrainStats.Green.SpeedLevel", R"({"TrainStats":{"Green":{"SpeedLevel":9223372036854775808}}})",
              [&](auto& s) { return green(s).SpeedLevel == SavedStateBounds::MaxLevel; }},
             {"TrainStats.Green.IncomeLevel", R"({"TrainStats":{"Green":{"IncomeLevel":1e308}}})",
              [&](auto& s) { return green(s).IncomeLevel == SavedStateBounds::MaxLevel; }},
             {"TrainStats.Green.WagonLevel", R"({"TrainStats":{"Green":{"WagonLevel":-4}}})",
              [&](auto& s) { return green(s).WagonLevel == 0; }},
             {"TrainStats.Green.Currency", R"({"TrainStats":{"Green":{"Currency":-250}}})",
              [&](auto& s) { return green(s).Currency == 0; }},
             {"TrainStats.Green.LocationSplineProgress", R"({"TrainStats":{"Green":{"LocationSplineProgress":1e39}}})",
              [&](auto& s) { return green(s).LocationSplineProgress == 0.0f; }},
             {"TrainStats.Green.Resources.Oil", R"({"TrainStats":{"Green":{"Resources":{"Oil":-3}}}})",
              [&](auto& s) { return green(s).Resources.at(ResourceType::Oil) == 0; }},
             {"Locations.Green.LocationLevel", R"({"Locations":{"Green":{"LocationLevel":100000}}})",
              [](auto& s) { return s.Locations->at("Green").LocationLevel == 4; }},
             {"Locations.Green.Stations.Airport.Progression.StartTime",
              R"({"Locations":{"Green":{"Stations":{"Airport":{"Progression":{"Level":1,"StartTime":9223372036854775807}}}}}})",
              [](auto& s) {
                  // The saved number is the largest signed 64-bit value and so reads without
                  // overflow. It takes the range limit to bring it down.
                  return s.Locations->at("Green").Stations->at("Airport").Progression.StartTime ==
                         SavedStateBounds::MaxTime;
              }},
             {"Boosters[0].BoosterEndTime", R"({"Boosters":[{"BoosterType":"X2Profit","BoosterEndTime":-5}]})",
              [](auto& s) { return s.Boosters->at(0).BoosterEndTime == 0; }},
             {"DailyGems.FreeClaimTime", R"({"DailyGems":{"FreeClaimTime":99999999999999}})",
              [](auto& s) { return s.DailyGems->FreeClaimTime == SavedStateBounds::MaxTime; }},
             {"Offers.NoAds.StartTime", R"({"Offers":{"NoAds":{"StartTime":99999999999999}}})",
              [](auto& s) { return s.Offers->at(OfferType::NoAds).StartTime == SavedStateBounds::MaxTime; }},
             {"LeaderboardEventData.StartTime", R"({"LeaderboardEventData":{"StartTime":99999999999999}})",
              [](auto& s) { return s.LeaderboardEventData->StartTime == SavedStateBounds::MaxTime; }},
             {"LeaderboardEventData.Booster.ScoreBoosterEndTime",
              R"({"LeaderboardEventData":{"Booster":{"ScoreBoosterEndTime":99999999999999}}})",
              [](auto& s) { return s.LeaderboardEventData->Booster->ScoreBoosterEndTime == SavedStateBounds::MaxTime; }},
             // A stamp past 2038 is kept as it is (no wrap); one past the year 3000 is not a time.
             {"Locations.Green.LastTime", R"({"Locations":{"Green":{"LastTime":99999999999999}}})",
              [](auto& s) { return s.Locations->at("Green").LastTime == SavedStateBounds::MaxTime; }},
             {"Gems", R"({"Gems":-1})", [](auto& s) { return s.Gems == 0; }},
             {"Nitro", R"({"Nitro":1e308})", [](auto& s) { return s.Nitro == 10.0f; }},
             {"CurrentLocation", R"({"CurrentLocation":"Green_99999"})",
              [](auto& s) { return s.CurrentLocation == "Green_10000"; }},
             // A pending leaderboard reward pays only for an event the game runs and a place it gives.
             {"LeaderboardEventData.PendingReward",
              R"({"LeaderboardEventData":{"PendingReward":{"EventId":"Jackpot","Place":1,"Score":2147483647}}})",
              [](auto& s) { return !s.LeaderboardEventData->PendingReward; }},
             {"LeaderboardEventData.PendingReward",
              R"({"LeaderboardEventData":{"PendingReward":{"EventId":"FirstToTheStation","Place":5,"Score":40}}})",
              [](auto& s) { return !s.LeaderboardEventData->PendingReward; }},
             {"LeaderboardEventData.PendingReward",
              R"({"LeaderboardEventData":{"PendingReward":{"EventId":"FirstToTheStation","Place":0,"Score":40}}})",
              [](auto& s) { return !s.LeaderboardEventData->PendingReward; }},
             {"LeaderboardEventData.PendingReward.MilestonesClaimed",
              R"({"LeaderboardEventData":{"PendingReward":{"EventId":"FirstToTheStation","Place":4,"MilestonesClaimed":900}}})",
              [](auto& s) {
                  // The pointer-like test comes first because a dropped reward leaves the field
                  // empty. Place 4 is the last of the four places, so this reward is kept and only
                  // its milestone count is corrected.
                  const auto& p = s.LeaderboardEventData->PendingReward;
                  return p && p->Place == 4 && p->MilestonesClaimed == 3;
              }}}) {
        // A fresh and complete game for each case, so that the patched field is the only one out
        // of range. The single warning expected below depends on that.
        GameStateData played;
        {
            Repository fresh(played);
            MigrationDataManager(fresh, config).TryMigrationData();
        }
        auto doc = Engine::Json::Value::parse(Repository::Serialize(played));
        // A merge patch goes down into objects and leaves their other members alone, so one train
        // field can change by itself. An array is replaced whole, which is why the patched booster
        // is found at index 0.
        doc["GameStateData"].merge_patch(Engine::Json::Value::parse(c.json));
        // Kept in a variable because the backup is later compared with exactly this text.
        const std::string text = Engine::Json::Dump(doc);
        // Also removes the backup that the case before left in the same store.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString(Repository::GAME_STATE_KEY, text);
        ASSERT_TRUE(PlayerPrefs::Save());

        // Starts after the setup, so messages from building the new game are not counted.
        LogCapture log;
        GameStateData state;
        Repository repository(state);
        // Loading has to come before migration, which works on the state that loading fills. Both
        // run under the capture, so the one warning is counted over the two together.
        repository.LoadState();
        MigrationDataManager(repository, config).TryMigrationData();
        EXPECT_TRUE(c.holds(state)) << c.field;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << c.field;
        // The colon marks the end of the field's path. Without it a warning about
        // PendingReward.MilestonesClaimed would also satisfy the cases that expect PendingReward.
        EXPECT_TRUE(log.Contains(std::string(c.field) + ":")) << c.field;
        // BackupKey is empty when nothing was kept, so it is checked before it is dereferenced.
        ASSERT_TRUE(repository.BackupKey()) << c.field;
        EXPECT_EQ(PlayerPrefs::GetString(*repository.BackupKey()), text) << c.field;

        // Runs the manager again on the corrected state. The limits themselves must count as in
        // range, or each scene load would warn anew.
        LogCapture again;
        MigrationDataManager(repository, config).TryMigrationData();
        EXPECT_EQ(again.Count(LogLevel::Warning), 0u) << c.field << ": a second scene load finds it in range";
    }
}

// Times past January 2038 (when a 32-bit count wraps) are ordinary times: every saved one loads back
// as it was written, with nothing said.
TEST_F(SaveFixture, EverySavedTimePast2038LoadsBackAsItWasWritten) {
    const MainConfig config = ConfigWithMaps(2);
    // The start of the year 2100 in UTC, in seconds. Cut to a signed 32-bit integer it would turn
    // into -192522496. The JSON texts below repeat the number by hand, as a raw string cannot use
    // the constant, so they must change together.
    constexpr int64_t year2100 = 4102444800;
    struct Case {
        const char* field;
        const char* json;
        // Returns 64 bits, so the reader itself does not cut the value it hands to the comparison.
        std::function<int64_t(const GameStateData&)> read;
    };
    // A quest's StartValue is in the list too, so it must hold as wide a number as the time fields
    // do.
    for (const auto& c : std::vector<Case>{
             {"LastTime", R"({"Locations":{"Green":{"LastTime":4102444800}}})",
              [](auto& s) { return s.Locations->at("Green").LastTime; }},
             {"Progression.StartTime",
              R"({"Locations":{"Green":{"Stations":{"Airport":{"Progression":{"Level":1,"StartTime":4102444800}}}}}})",
              [](auto& s) { return s.Locations->at("Green").Stations->at("Airport").Progression.StartTime; }},
             {"BoosterEndTime", R"({"Boosters":[{"BoosterType":"X2Profit","BoosterEndTime":4102444800}]})",
              [](auto& s) { return s.Boosters->at(0).BoosterEndTime; }},
             {"FreeClaimTime", R"({"DailyGems":{"FreeClaimTime":4102444800}})",
              [](auto& s) { return s.DailyGems->FreeClaimTime; }},
             {"Offers.StartTime", R"({"Offers":{"NoAds":{"StartTime":4102444800}}})",
              [](auto& s) { return s.Offers->at(OfferType::NoAds).StartTime; }},
             {"LeaderboardEventData.StartTime", R"({"LeaderboardEventData":{"StartTime":4102444800}})",
              [](auto& s) { return s.LeaderboardEventData->StartTime; }},
             {"ScoreBoosterEndTime", R"({"LeaderboardEventData":{"Booster":{"ScoreBoosterEndTime":4102444800}}})",
              [](auto& s) { return s.LeaderboardEventData->Booster->ScoreBoosterEndTime; }},
             {"ScoreBoosterLastClaimTime",
              R"({"LeaderboardEventData":{"Booster":{"ScoreBoosterLastClaimTime":4102444800}}})",
              [](auto& s) { return s.LeaderboardEventData->Booster->ScoreBoosterLastClaimTime; }},
             {"Quest StartValue",
              R"({"LocationQuests":{"Green":{"0":{"CurrentQuests":{"q":{"id":"q","StartValue":4102444800}}}}}})",
              [](auto& s) { return s.LocationQuests->at("Green").at(0).CurrentQuests->at("q").StartValue; }}}) {
        // The same path as in the clamping test: new game, one patched field, store, load,
        // migrate. Here the value is in range and must pass through untouched.
        GameStateData played;
        {
            Repository fresh(played);
            MigrationDataManager(fresh, config).TryMigrationData();
        }
        auto doc = Engine::Json::Value::parse(Repository::Serialize(played));
        doc["GameStateData"].merge_patch(Engine::Json::Value::parse(c.json));
        // Clears what earlier cases stored, so the load below can find only this document.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString(Repository::GAME_STATE_KEY, Engine::Json::Dump(doc));
        ASSERT_TRUE(PlayerPrefs::Save());

        LogCapture log;
        GameStateData state;
        Repository repository(state);
        repository.LoadState();
        MigrationDataManager(repository, config).TryMigrationData();
        EXPECT_EQ(c.read(state), year2100) << c.field;
        // A warning here would mean that an ordinary future date is being treated as out of range.
        EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << c.field;
        // ... and it is written back the same.
        EXPECT_NE(Repository::Serialize(state).find("4102444800"), std::string::npos) << c.field;
    }
}
