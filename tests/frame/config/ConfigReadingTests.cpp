// How the configuration records read their data: unknown and missing fields, broken files,
// value rules, and the few operations the records carry.
#include "frame/config/AudioConfig.h"
#include "frame/config/BalanceConfig.h"
#include "frame/config/FactoryConfig.h"
#include "frame/config/MainConfigLoader.h"
#include "frame/config/MainQuestConfigRegistry.h"
#include "frame/config/MinMaxCurvedSettings.h"
#include "frame/config/StationPlatformsConfig.h"
#include "frame/config/TrafficConfig.h"
#include "frame/config/UnlockBranchMainQuestConfig.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <map>

using namespace Game::Runtime::Data;
using namespace Game::Runtime::Data::Configs;

namespace {

// The smallest data set the loader accepts: empty root fragments and one file per location.
std::map<std::string, std::string, std::less<>> MinimalFiles() {
    std::map<std::string, std::string, std::less<>> files;
    // An empty object is enough for a root file, since fields that are not given keep their
    // defaults. Tests then overwrite or erase single entries of this map.
    for (const auto& file : MainConfigLoader::RootFiles()) files[file] = "{}";
    for (int32_t i = 0; i < LocationCount; ++i) {
        const auto id = static_cast<LocationID>(i);
        // Each file names its own location, giving for example {"LocationID": "Desert"}. An id
        // that differs from the file's name would make the loader log a mismatch and disturb the
        // tests that count log lines.
        files[MainConfigLoader::LocationFile(id)] = R"({"LocationID": ")" + Engine::EnumName(id) + R"("})";
    }
    return files;
}

// The reader keeps a reference to the map, not a copy, so the map must outlive the load. Tests
// therefore pass a named local and finish all edits before calling Load. A path not in the map
// reads as a missing file.
MainConfigLoader::TextReader ReaderOf(const std::map<std::string, std::string, std::less<>>& files) {
    return [&files](std::string_view relative) -> std::optional<std::string> {
        // The map's std::less<> allows a lookup by string_view without building a string first.
        auto it = files.find(relative);
        if (it == files.end()) return std::nullopt;
        return it->second;
    };
}

// Populates a default-built record, so whatever the text leaves out keeps its default. Text that
// does not parse fails the test but still returns the plain record. Unknown fields are logged as
// warnings, which callers count by opening a LogCapture before the call.
template <class T>
T Read(std::string_view text) {
    T record;
    auto json = Engine::Json::Parse(text, "test");
    EXPECT_TRUE(json);
    if (json) Engine::Json::Populate(record, *json, {.WarnUnknown = true, .Source = "test.json"});
    return record;
}

// A quest kind that is not a line opening, as the quest system will register.
struct VisitTestQuest : MainQuestKind<VisitTestQuest> {
    int32_t Target = 0;
    MainQuestType Type() const override { return MainQuestType::VisitStation; }
    RAILTRIP_DERIVED_FIELDS(VisitTestQuest, MainQuestConfig, Target)
};

// Gives a range a named field to be read into. The default of 5 to 10 is what the bad-value cases
// expect to find again when a value is refused.
struct RangeHolder {
    RangeFloatValue WaitTimeRange{5.0f, 10.0f};
    RAILTRIP_FIELDS(RangeHolder, WaitTimeRange)
};

}  // namespace

// The misspelt field sits beside a good one in the same object, and another section follows it.
// The values 7.5 and 50 differ from the defaults 5 and 1000, so finding them proves that reading
// went on after the unknown name.
TEST(MainConfigLoader, UnknownFieldWarnsOnceNamingTheFileAndTheRestLoads) {
    auto files = MinimalFiles();
    files["config/main.json"] =
        R"({"SaveDataScheduler": {"SaveDelay": 7.5, "SaveDelai": 3}, "Debug": {"StartMoneyAmount": 50}})";
    Engine::LogCapture log;
    auto result = MainConfigLoader::Load(ReaderOf(files));
    ASSERT_TRUE(result) << result.Error;
    EXPECT_FLOAT_EQ(result.Config->SaveDataScheduler.SaveDelay, 7.5f);
    EXPECT_EQ(result.Config->Debug.StartMoneyAmount, 50);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_EQ(log.CountContaining("unknown field 'SaveDelai'"), 1u);
    EXPECT_TRUE(log.Contains("config/main.json"));
}

// The four cases are a trailing comma that breaks parsing, valid JSON that is an array where a
// record is expected, a missing location file and a missing root file. Each must fail the whole
// load, put the path in the error and log it in exactly one entry.
TEST(MainConfigLoader, BrokenOrMissingFileFailsNamingIt) {
    struct Case {
        const char* file;
        std::optional<std::string> text;  // nullopt: the file is missing
    };
    for (const auto& [file, text] :
         std::initializer_list<Case>{{"config/audio.json", std::string(R"({"Audio": {"MusicFadeTime": 3.0,}})")},
                                     {"config/locations/Zen.json", std::string("[1, 2]")},
                                     {"config/locations/BackToSchool.json", std::nullopt},
                                     {"config/train.json", std::nullopt}}) {
        SCOPED_TRACE(file);
        auto files = MinimalFiles();
        if (text)
            files[file] = *text;
        else
            files.erase(file);
        Engine::LogCapture log;
        auto result = MainConfigLoader::Load(ReaderOf(files));
        EXPECT_FALSE(result);
        EXPECT_NE(result.Error.find(file), std::string::npos) << result.Error;
        EXPECT_EQ(log.CountContaining(file), 1u);
    }
}

// The files are parsed side by side, yet only the first bad one in load order is reported, as
// when they are read one after another: the load stops there.
TEST(MainConfigLoader, OfSeveralBadFilesTheFirstInLoadOrderIsTheOneReported) {
    auto files = MinimalFiles();
    files["config/locations/Zen.json"] = "[1, 2]";
    // Four files are bad in all. This one comes before the location files in load order, so its
    // error must be the one returned, although Zen was spoiled first here.
    files["config/audio.json"] = R"({"Audio": {"MusicFadeTime": 3.0,}})";
    files["config/locations/Europe.json"] = "{ broken";
    files.erase("config/locations/BackToSchool.json");
    Engine::LogCapture log;
    auto result = MainConfigLoader::Load(ReaderOf(files));
    EXPECT_FALSE(result);
    EXPECT_NE(result.Error.find("config/audio.json does not parse"), std::string::npos) << result.Error;
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    for (const char* later : {"Zen.json", "Europe.json", "BackToSchool.json"}) EXPECT_FALSE(log.Contains(later)) << later;
}

TEST(MainConfigLoader, LocationsFollowTheirFilesInIdOrder) {
    auto files = MinimalFiles();
    // A copy-pasted file keeps the id of the file it was copied from.
    files["config/locations/Desert.json"] = R"({"LocationID": "Green", "CoinsMultiplier": 3})";
    // Maps written into the root are replaced by the location files.
    files["config/level.json"] =
        R"({"Level": {"Maps": [{"LocationID": "Zen"}], "FakeMapData": {"CoinsMultiplier": 9}}})";
    Engine::LogCapture log;
    auto result = MainConfigLoader::Load(ReaderOf(files));
    ASSERT_TRUE(result) << result.Error;
    const auto& maps = result.Config->Level.Maps;
    ASSERT_EQ(maps.size(), static_cast<size_t>(LocationCount));
    // The id comes from the position of the file, not from its text: Desert.json says Green, yet
    // its record ends up at index 1 with id 1 and keeps its own multiplier of 3.
    for (size_t i = 0; i < maps.size(); ++i) EXPECT_EQ(static_cast<size_t>(maps[i].LocationID), i);
    EXPECT_EQ(maps[1].CoinsMultiplier, 3);
    // Only Maps is replaced; the other fields of the root's Level section are still read.
    EXPECT_EQ(result.Config->Level.FakeMapData.CoinsMultiplier, 9);
    EXPECT_EQ(log.CountContaining("config/locations/Desert.json: LocationID Green"), 1u);
}

// Sets one field deep inside nested records and checks its neighbours and the untouched sections.
// The numbers pin the defaults written in the records, so changing a default there means changing
// it here too.
TEST(ConfigRecords, MissingFieldsKeepTheirDefaultsAtEveryDepth) {
    auto map = Read<LevelConfig::MapCollections>(
        R"({"LocationID": "Islands", "Train": {"Engine": {"BaseSpeed": 12.0}}, "OpenBuildingRequirements": [1, 2, 3]})");
    EXPECT_EQ(map.LocationID, LocationID::Islands);
    EXPECT_EQ(map.MaxLevel(), 3);
    // BaseSpeed is the only engine field in the text. The two checks after it show that filling a
    // nested object in part does not reset or clear the rest of it.
    EXPECT_FLOAT_EQ(map.Train.Engine.BaseSpeed, 12.0f);
    EXPECT_FLOAT_EQ(map.Train.Engine.MaxSpeedThreshold, 30.0f);
    EXPECT_FLOAT_EQ(map.Train.Engine.WagonsOffset, 0.2f);
    EXPECT_EQ(map.Train.MaxWagonCount, 5);
    EXPECT_EQ(map.Train.Interactor.SeatLayout.Columns, 3);
    EXPECT_EQ(map.Upgrade.Wagon.MaxCapacitySimpleWagon, 30);
    EXPECT_EQ(map.Upgrade.Income.AdditiveConstantSum, 4);
    EXPECT_FLOAT_EQ(map.Train.Energy.CriticalChargeLevel, 0.1f);
    EXPECT_EQ(map.Traffic.VehiclesOnMapCount, RangeIntValue(40, 100));
    EXPECT_EQ(map.Traffic.SpawnDelay, RangeFloatValue(2.0f, 5.0f));
    EXPECT_FLOAT_EQ(map.TrainLocation.StartSplinePercent, 0.25f);
    EXPECT_FLOAT_EQ(map.StopLineColor.g, 0.92156863f);
    EXPECT_FLOAT_EQ(map.SunIntensity, 2.0f);
    EXPECT_EQ(map.CoinsMultiplier, 1);
    EXPECT_FLOAT_EQ(map.Quest.StarQuestSystemDelay, 1.0f);
    EXPECT_FLOAT_EQ(map.Quest.Main.RunNextMainQuestTimeout, 60.0f);
    EXPECT_EQ(map.Quest.Side.SkipQuestTimer, 300);

    auto row = Read<StationUpgrade>(R"({"TicketCost": 4})");
    EXPECT_EQ(row.Produce, ResourceCost(ResourceType::Coin, 0));
    EXPECT_EQ(row.PassangerCount, 0);

    // No JSON is involved here: these are the values of a freshly built record, which a file that
    // omits them leaves in place.
    MainConfig empty;
    EXPECT_FLOAT_EQ(empty.SaveDataScheduler.SaveDelay, 5.0f);
    EXPECT_EQ(empty.Debug.StartMoneyAmount, 1000);
    EXPECT_EQ(empty.Monetization.UpgradeStats.NextShowDelaySeconds, RangeIntValue(300, 360));
    EXPECT_FLOAT_EQ(empty.Camera.FollowCamera.MaxOffset.z, -100.0f);
}

TEST(ConfigRecords, BadValuesKeepASafeValueWithOneWarning) {
    struct Case {
        const char* json;
        RangeFloatValue expected;
        size_t warnings;
    };
    // A negative end and a reversed range are accepted without a warning. A missing Min is no
    // error either: the default 5 stays and only Max changes, giving 5 to 12. A value of the wrong
    // shape or type costs one warning and leaves 5 to 10.
    for (const auto& [json, expected, warnings] : std::initializer_list<Case>{
             {R"({"WaitTimeRange": {"Min": -3.0, "Max": 4.0}})", {0.0f, 4.0f}, 0},  // negative end stored as 0
             {R"({"WaitTimeRange": {"Min": 7.0, "Max": 6.0}})", {7.0f, 6.0f}, 0},   // kept as given
             {R"({"WaitTimeRange": {"Max": 12.0}})", {5.0f, 12.0f}, 0},
             {R"({"WaitTimeRange": [1, 2]})", {5.0f, 10.0f}, 1},
             {R"({"WaitTimeRange": {"Min": "soon"}})", {5.0f, 10.0f}, 1}}) {
        SCOPED_TRACE(json);
        // The capture must be open before Read, and a new one for each case keeps the warnings of
        // one case out of the count of the next.
        Engine::LogCapture log;
        auto holder = Read<RangeHolder>(json);
        EXPECT_EQ(holder.WaitTimeRange, expected);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), warnings);
    }

    Engine::LogCapture log;
    // Two numbers do not make a vector, so MinOffset keeps its whole default instead of taking 1
    // and 2 in part. The refused field does not stop MaxOffset from being read.
    auto preset = Read<CameraPreset>(R"({"MinOffset": [1, 2], "MaxOffset": [4, 5, 6]})");
    EXPECT_EQ(preset.MinOffset, glm::vec3(0.0f, 80.0f, -60.0f));
    EXPECT_EQ(preset.MaxOffset, glm::vec3(4.0f, 5.0f, 6.0f));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
}

// Writes a filled record, reads it back and writes it again. A field that is written but not read,
// or the other way round, shows up as a warning or as a difference between the two texts.
TEST(ConfigRecords, RecordsWriteWhatTheyRead) {
    BalanceConfig balance;
    balance.StationsConfig.StationId = {StationID::Tower, StationID::Oasis};
    balance.Stations.resize(2);
    // Only the second station gets a row, so the round trip also covers a station with an empty
    // upgrade list.
    balance.Stations[1].Upgrades.push_back({3, 8, 5, {{{ResourceType::Stone, 4}}, 90}, {ResourceType::Ore, 2}});
    auto quest = std::make_shared<UnlockBranchMainQuestConfig>();
    quest->id = "unlock_exit";
    quest->BranchType = BranchType::Exit;
    quest->Require = {{{ResourceType::Coin, 900}}, 300};
    // The null stands for an entry whose kind could not be read. It must survive as null so that
    // the entries keep their positions.
    balance.Quest.Main.QuestConfigs = {quest, nullptr};

    const auto json = Engine::Json::ToJson(balance);
    BalanceConfig back;
    Engine::LogCapture log;
    Engine::Json::Populate(back, json, {.WarnUnknown = true, .Source = "roundtrip"});
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
    // The dumps are compared because the quests are held by pointer: the two records own different
    // objects, so comparing the pointers would fail even with equal contents.
    EXPECT_EQ(Engine::Json::Dump(Engine::Json::ToJson(back)), Engine::Json::Dump(json));
    ASSERT_EQ(back.Quest.Main.QuestConfigs.size(), 2u);
    // The list holds base pointers; the cast shows that the concrete kind was rebuilt from the
    // text and not just its common fields.
    auto* unlock = dynamic_cast<UnlockBranchMainQuestConfig*>(back.Quest.Main.QuestConfigs[0].get());
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->BranchType, BranchType::Exit);
    EXPECT_EQ(unlock->Type(), MainQuestType::UnlockBranch);
    EXPECT_EQ(back.Quest.Main.QuestConfigs[1], nullptr);
}

// An entry that cannot be built stays in the list as null, so the valid quest keeps index 2 and
// code walking the list has to expect nulls. The three warnings are the unknown kind, the missing
// "$type" and the extra field, which does not cost the third quest its place.
TEST(MainQuestConfigs, UnknownKindLeavesAnEmptyEntryWithOneWarning) {
    Engine::LogCapture log;
    auto main = Read<GameQuestConfig::MainQuest>(
        R"({"QuestConfigs": [{"$type": "TeleportMainQuestConfig", "id": "x"}, {"id": "no kind"},
                             {"$type": "UnlockBranchMainQuestConfig", "id": "b", "BranchType": "B", "Extra": 1}]})");
    ASSERT_EQ(main.QuestConfigs.size(), 3u);
    EXPECT_EQ(main.QuestConfigs[0], nullptr);
    EXPECT_EQ(main.QuestConfigs[1], nullptr);
    ASSERT_NE(main.QuestConfigs[2], nullptr);
    EXPECT_EQ(main.QuestConfigs[2]->id, "b");
    // The reward is not in the text, so the default of 100 holds for a quest built by its kind
    // name too.
    EXPECT_EQ(main.QuestConfigs[2]->CoinRewardAmount, 100);
    EXPECT_EQ(log.CountContaining("TeleportMainQuestConfig"), 1u);
    EXPECT_EQ(log.CountContaining("\"$type\""), 1u);
    EXPECT_EQ(log.CountContaining("unknown field 'Extra'"), 1u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3u);
}

TEST(BalanceConfig, CopyLineValuesTakesTheLineQuestsInOrder) {
    // The kind has to be registered before the text is read. Otherwise its entry would come out
    // null, like any unknown kind, and the test would no longer show that a real quest of another
    // kind is skipped.
    MainQuestConfigRegistry::Register<VisitTestQuest>();
    auto balance = Read<BalanceConfig>(R"({
        "LineRequire": [{"TimeSeconds": 1}],
        "Quest": {"Main": {"QuestConfigs": [
            {"$type": "VisitTestQuest", "id": "visit"},
            {"$type": "UnlockBranchMainQuestConfig", "id": "c", "BranchType": "C", "Require": {"TimeSeconds": 20}},
            null,
            {"$type": "UnlockBranchMainQuestConfig", "id": "b", "BranchType": "B",
             "Require": {"Cost": [{"Type": "Coin", "Amount": 10}], "TimeSeconds": 10}}]}}})");
    ASSERT_EQ(balance.Quest.Main.QuestConfigs.size(), 4u);
    ASSERT_NE(balance.Quest.Main.QuestConfigs[0], nullptr);
    balance.CopyLineValues();
    // Four entries yield two prices: the visit quest and the null are passed over, and the single
    // price that was in LineRequire is replaced, not added to. The order is that of the quest
    // list, not of the branch letters, so C with 20 seconds comes before B with 10.
    ASSERT_EQ(balance.LineRequire.size(), 2u);
    EXPECT_EQ(balance.LineRequire[0].TimeSeconds, 20);
    EXPECT_EQ(balance.LineRequire[1], (ProgressionConfig{{{ResourceType::Coin, 10}}, 10}));

    balance.Quest.Main.QuestConfigs.resize(1);  // only the visit quest is left
    // With no line quest left the list ends up empty; the two prices of the earlier call do not
    // linger.
    balance.CopyLineValues();
    EXPECT_TRUE(balance.LineRequire.empty());
}

// The weights 0.3 and 0.5 give running totals of 0.3 and 0.8. A draw of 0.3 still takes Small
// because reaching the total is enough, while 0.31 moves on to Big. The weights need not add up to
// 1: a draw of 0.9 lies beyond the last total and falls back to the first entry. An empty table
// gives no size at all.
TEST(TrafficConfig, PicksTheFirstSizeWhoseRunningWeightReachesTheDraw) {
    TrafficConfig traffic;
    EXPECT_FALSE(traffic.PickSize(0.5f).has_value());
    traffic.Types = {{TrafficConfig::TrafficSize::Small, 0.3f}, {TrafficConfig::TrafficSize::Big, 0.5f}};
    struct Case {
        float draw;
        TrafficConfig::TrafficSize size;
    };
    for (auto [draw, size] : std::initializer_list<Case>{{0.0f, TrafficConfig::TrafficSize::Small},
                                                         {0.3f, TrafficConfig::TrafficSize::Small},
                                                         {0.31f, TrafficConfig::TrafficSize::Big},
                                                         {0.8f, TrafficConfig::TrafficSize::Big},
                                                         {0.9f, TrafficConfig::TrafficSize::Small}}) {
        EXPECT_EQ(traffic.PickSize(draw), size) << draw;
    }
}

TEST(ConfigRecords, LookupsFallBackAsTheGameExpects) {
    TrainConfig::EngineConfig engine;
    // Zero and negative accelerations are raised to 0.01, so the setters cannot store a value that
    // stops or reverses the change of speed; 0.5 passes unchanged.
    for (auto [value, stored] :
         std::initializer_list<std::pair<float, float>>{{0.0f, 0.01f}, {-2.0f, 0.01f}, {0.5f, 0.5f}}) {
        engine.SetIncreaseAccel(value);
        engine.SetDecreaseAccel(value);
        EXPECT_FLOAT_EQ(engine.IncreaseAcceleration, stored) << value;
        EXPECT_FLOAT_EQ(engine.DecreaseAcceleration, stored) << value;
    }

    EventScoreFlyConfig tokens;
    EXPECT_EQ(tokens.GetPrefab(LeaderboardEventId::TicketRush), nullptr);
    // An event without an entry of its own gets the first one, "first", until its own is added.
    // Only an empty table gives null, so callers must check before using the result.
    tokens.Entries = {{LeaderboardEventId::FirstToTheStation, "first"}};
    EXPECT_EQ(*tokens.GetPrefab(LeaderboardEventId::TicketRush), "first");
    tokens.Entries.push_back({LeaderboardEventId::TicketRush, "rush"});
    EXPECT_EQ(*tokens.GetPrefab(LeaderboardEventId::TicketRush), "rush");

    TrainWagonFactoryItem wagons;
    wagons.SkinEntries = {{1, "red"}, {2, ""}, {3, "blue"}};
    // Skins are found by id, not by position. Id 9 has no entry and takes the prefab of the first
    // one.
    EXPECT_EQ(*wagons.GetSkinPrefab(3), "blue");
    EXPECT_EQ(*wagons.GetSkinPrefab(2), "red");
    EXPECT_EQ(*wagons.GetSkinPrefab(9), "red");

    // Levels count from 1, so level 2 is the second platform. Levels outside the list are held to
    // its ends: 0 gives p1 and 7 gives p3.
    StationPlatformsConfig platforms{{"p1", "p2", "p3"}};
    for (auto [level, name] :
         std::initializer_list<std::pair<int32_t, const char*>>{{0, "p1"}, {1, "p1"}, {2, "p2"}, {7, "p3"}})
        EXPECT_EQ(*platforms.PlatformForLevel(level), name) << level;

    AudioConfig audio;
    EXPECT_EQ(audio.MusicForLocation(0), nullptr);
    // Unlike platform levels, locations count from 0, so location 1 plays the second entry. An
    // index past the end, such as 5 of 3, stays on the last one, and an empty list gives null.
    audio.LocationMusic = {{"m1"}, {"m2"}, {"m3"}};
    EXPECT_EQ(audio.MusicForLocation(5)->Clip, "m3");
    EXPECT_EQ(audio.MusicForLocation(1)->Clip, "m2");

    BoostersConfig boosters;
    // Two rows share a type, and the first in the list wins: 60 seconds, not 900. A type without a
    // row gives null and has no fallback.
    boosters.Items = {{BoosterType::X2Profit, 60, 2.0f}, {BoosterType::X2Profit, 900, 5.0f}};
    ASSERT_NE(boosters.Find(BoosterType::X2Profit), nullptr);
    EXPECT_EQ(boosters.Find(BoosterType::X2Profit)->ActiveTimeSecond, 60);
    EXPECT_EQ(boosters.Find(BoosterType::X3Profit), nullptr);
}

TEST(ConfigRecords, GradientAndCurvePreparation) {
    ColorGradient gradient;
    EXPECT_EQ(gradient.Evaluate(0.3f), glm::vec4(1.0f));
    // The keys are given out of order on purpose: the result must follow their times, not their
    // places. Halfway between red at 0 and green at 1 lies half of each, and times outside the
    // keys take the colour of the nearest end.
    gradient.Keys = {{1.0f, {0.0f, 1.0f, 0.0f, 1.0f}}, {0.0f, {1.0f, 0.0f, 0.0f, 1.0f}}};
    EXPECT_EQ(gradient.Evaluate(-1.0f), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(gradient.Evaluate(0.5f), glm::vec4(0.5f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(gradient.Evaluate(2.0f), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));

    MinMaxCurvedSettings settings;
    settings.Values = {2.0f, 8.0f};
    settings.Curve.Keys = {{0.0f, 0.0f}, {0.5f, 0.4f}, {1.0f, 1.0f}};
    // Init writes the range into the ends of the curve: the first key becomes 2 and the last 8.
    // The key between keeps its 0.4; it is not rescaled to the range.
    settings.Init();
    EXPECT_FLOAT_EQ(settings.Curve.Keys[0].Value, 2.0f);
    EXPECT_FLOAT_EQ(settings.Curve.Keys[1].Value, 0.4f);
    EXPECT_FLOAT_EQ(settings.Curve.Keys[2].Value, 8.0f);
    // With one key left, first and last are the same key. The maximum is written after the
    // minimum, so 8 is what remains.
    settings.Curve.Keys.resize(1);
    settings.Init();
    EXPECT_FLOAT_EQ(settings.Curve.Keys[0].Value, 8.0f);
}
