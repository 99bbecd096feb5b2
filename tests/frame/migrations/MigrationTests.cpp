/*
 * Feeds saved documents of different versions through the migration manager and checks the game
 * state that comes out. Migrated does the whole run: it fills a state from JSON text, or leaves it
 * new, wraps it in a repository and lets the manager bring it to version 6. A document enters the
 * chain at its own version and passes through the later steps too, so a check on an old one also
 * sees what the newer steps did. Locations in the configuration but not in the save are added even
 * when no version step runs.
 */
#include "frame/save/SaveTestSupport.h"

#include "frame/migrations/MigrationDataManager.h"
#include "frame/migrations/MigrationWorker_004.h"
#include "platform/core/Log.h"

#include <functional>

using namespace Game::Runtime::Data;
using namespace Game::Runtime::Services::SaveLoad;
using namespace Game::Runtime::Services::SaveLoad::Migration;
using namespace SaveTest;

namespace {

// The manager works on the local state through the repository, so the state returned is the
// migrated one. An empty document stands for a player without a save.
GameStateData Migrated(const MainConfig& config, const std::string& document) {
    GameStateData state;
    // An empty string is not valid JSON, so a new game skips parsing and keeps the
    // default-constructed state.
    if (!document.empty()) {
        auto json = Engine::Json::Value::parse(document);
        Engine::Json::Populate(state, json);
    }
    Repository repository(state);
    MigrationDataManager manager(repository, config);
    manager.TryMigrationData();
    return state;
}

// Held as std::string so that the version 3 document below can be joined from literals with +.
const std::string OldHospital(MigrationWorker_004::HOSPITAL_QUEST_OLD_NAME);
const std::string NewHospital(MigrationWorker_004::HOSPITAL_QUEST_NEW_NAME);

}  // namespace

TEST(Migration, ANewGameIsBuiltByTheWholeChain) {
    Engine::LogCapture log;
    const MainConfig config = ConfigWithMaps(3);
    GameStateData state = Migrated(config, "");
    EXPECT_EQ(state.Version, 6);
    EXPECT_EQ(state.CurrentLocation, "Green");
    for (const auto* key : {"Green", "Desert", "Mountains"}) {
        ASSERT_TRUE(state.Locations->contains(key)) << key;
        EXPECT_EQ(state.Locations->at(key).LocationLevel, 0) << key;
        EXPECT_TRUE(state.Locations->at(key).Stations.has_value()) << key;
        ASSERT_TRUE(state.LocationQuests->contains(key)) << key;
    }
    const auto& desert = state.TrainStats->at("Desert");
    // The starting position differs by map: 0.2 for Desert, the second one, and 0.4 for Islands,
    // the fourth, in a later test.
    EXPECT_FLOAT_EQ(desert.LocationSplineProgress, 0.2f);
    EXPECT_EQ(desert.LocationTrainDirection, 1);
    EXPECT_EQ(desert.SpeedLevel, 1);
    EXPECT_EQ(desert.WagonLevel, 0);
    EXPECT_FLOAT_EQ(desert.FuelAmount, 1.0f);
    // The list must exist and be empty, which is a different state from the unset FreeUses below.
    EXPECT_TRUE(state.CompletedTutorials && state.CompletedTutorials->empty());
    EXPECT_TRUE(state.Purchases && state.Purchases->empty());
    EXPECT_TRUE(state.Features && state.Features->empty());
    EXPECT_FALSE(state.FreeUses.has_value());  // no tutorial done yet
    EXPECT_FALSE(state.EquippedSkin.has_value());
    // Map order is the configuration's, as the first-opened rules expect.
    std::vector<std::string> order;
    // Collects the keys as the container yields them. A container sorted by name would put Desert
    // first and fail the comparison.
    for (auto& [key, value] : *state.Locations) order.push_back(key);
    EXPECT_EQ(order, (std::vector<std::string>{"Green", "Desert", "Mountains"}));
    EXPECT_TRUE(log.Contains("Migrate005"));
}

TEST(Migration, OldDocumentsReachTheCurrentVersion) {
    // The second argument gives the passenger thresholds used by the version 1 case: 0, 50, 100
    // and 200.
    const MainConfig config = ConfigWithMaps(2, {0, 50, 100, 200});
    struct Case {
        const char* name;
        std::string document;
        std::function<void(const GameStateData&)> check;
    };
    // The checks run on the final state. The version 2 case, for example, also sees the free uses
    // that are given once a tutorial is done.
    const std::vector<Case> cases = {
        {"version 0 is no state: old locations and trains are discarded",
         R"({"Version":0,"CurrentLocation":"Desert","Gems":7,)"
         R"("Locations":{"Old":{"DeliveredPassengers":9}},"TrainStats":{"Old":{"Currency":5}}})",
         [](const GameStateData& s) {
             // The saved location was Desert. Version 0 counts as no state, so the player is put
             // back on the first map.
             EXPECT_EQ(s.CurrentLocation, "Green");
             EXPECT_FALSE(s.Locations->contains("Old"));
             EXPECT_FALSE(s.TrainStats->contains("Old"));
             EXPECT_EQ(s.Gems, 7);  // untouched by the chain
         }},
        {"version 1: delivered passengers become level and stars",
         R"({"Version":1,"CurrentLocation":"Green","Locations":{"Green":{"DeliveredPassengers":120},)"
         R"("Desert":{"DeliveredPassengers":10,"LocationLevel":1}}})",
         [](const GameStateData& s) {
             // 120 passengers pass the thresholds 50 and 100 but not 200. The highest one reached
             // has index 2, which becomes the level, and its value 100 becomes the stars.
             EXPECT_EQ(s.Locations->at("Green").LocationLevel, 2);
             EXPECT_EQ(s.Locations->at("Green").Stars, 100);
             EXPECT_EQ(s.Locations->at("Desert").LocationLevel, 1);  // no threshold reached: kept
             EXPECT_EQ(s.Locations->at("Desert").Stars, 0);
         }},
        {"version 2: a finished tutorial step counts as the whole main tutorial",
         R"({"Version":2,"CurrentLocation":"Green","CompletedTutorials":["BoardingPassengersStep"],)"
         R"("LocationQuests":{"Green":{"0":{"CompletedQuests":["q"]}}}})",
         [](const GameStateData& s) {
             ASSERT_TRUE(s.CompletedTutorials);
             // One finished step is enough: the single saved entry grows to six, starting with a
             // step the document did not list.
             EXPECT_EQ(s.CompletedTutorials->size(), 6u);
             EXPECT_EQ(s.CompletedTutorials->front(), "ShowControlTrainStep");
             // earlier quest progress is dropped; the locations pass gives group 0 back
             EXPECT_TRUE(s.LocationQuests->at("Green").at(0).CompletedQuests->empty());
             // With finished tutorials the five free uses appear. The new game above and the
             // version 4 case have none finished, and there the field stays unset.
             EXPECT_EQ(s.FreeUses->size(), 5u);
         }},
        {"version 3: quest groups merge and the hospital quest is renamed once per location",
         R"({"Version":3,"CurrentLocation":"Green","CompletedTutorials":[],"LocationQuests":{"Green":{)"
         R"("0":{"CompletedQuests":[")" + OldHospital + R"(","a"],"CurrentQuests":{}},)"
         R"("1":{"CompletedQuests":["b"],"CurrentQuests":{")" + OldHospital + R"(":{"id":")" + OldHospital +
             R"(","StartValue":1,"CurrentValue":2}}}},)"
             R"("Desert":{"2":{"CurrentQuests":{")" + OldHospital + R"(":{"id":"x","CurrentValue":3}}}}}})",
         [](const GameStateData& s) {
             const auto& green = s.LocationQuests->at("Green");
             // Groups 0 and 1 of the document are folded into a single group 0.
             ASSERT_EQ(green.size(), 1u);
             const auto& merged = green.at(0);
             // For a finished quest the old name stays in the set and the new one is added beside
             // it.
             EXPECT_EQ(*merged.CompletedQuests,
                       (Engine::OrderedSet<std::string>{OldHospital, "a", NewHospital, "b"}));
             // The finished entry in group 0 has used up Green's one rename, so the running quest
             // from group 1 keeps both its old key and its old id.
             ASSERT_TRUE(merged.CurrentQuests->contains(OldHospital));  // renamed already
             EXPECT_EQ(merged.CurrentQuests->at(OldHospital).id, OldHospital);
             // Desert had only a group 2, and its quests end up under group 0 as well.
             const auto& desert = s.LocationQuests->at("Desert").at(0);
             ASSERT_TRUE(desert.CurrentQuests->contains(NewHospital));  // the key moves, the record stays
             // The document gives this record an id unlike its key, which shows that the rename
             // moves the key without rewriting the record.
             EXPECT_EQ(desert.CurrentQuests->at(NewHospital).id, "x");
         }},
        {"version 4: coins leave the resources for the wallet; purchases give features",
         R"({"Version":4,"CurrentLocation":"Green","Purchases":["no_ads_pass","gems_pack_1"],)"
         R"("TrainStats":{"Green":{"Currency":300,"Resources":{"Coin":500,"Oil":2}},)"
         R"("Desert":{"Currency":700,"Resources":{"Coin":500}}}})",
         [](const GameStateData& s) {
             // The larger amount wins and the two are not added: 300 against 500 gives 500 here,
             // and 700 against 500 gives 700 for Desert.
             EXPECT_EQ(s.TrainStats->at("Green").Currency, 500);
             // The coin entry has to go once it is in the wallet, or the same money would be held
             // in two places. Other resources stay.
             EXPECT_FALSE(s.TrainStats->at("Green").Resources.contains(ResourceType::Coin));
             EXPECT_EQ(s.TrainStats->at("Green").Resources.at(ResourceType::Oil), 2);
             EXPECT_EQ(s.TrainStats->at("Desert").Currency, 700);
             EXPECT_EQ(*s.Features, (Engine::OrderedSet<std::string>{"no_ads", "skip_ads"}));
             EXPECT_FALSE(s.FreeUses.has_value());  // absent tutorials count as none
         }},
        {"version 5 on a later cycle's key keeps the equipped skin",
         R"({"Version":5,"CurrentLocation":"Desert_1","EquippedSkin":"Gold"})",
         [](const GameStateData& s) {
             EXPECT_EQ(s.EquippedSkin, "Gold");
             // The key is not one of the configured map names, yet it is kept, unlike the location
             // of a version 0 document.
             EXPECT_EQ(s.CurrentLocation, "Desert_1");
         }},
    };
    for (const auto& c : cases) {
        // The checks sit in lambdas shared by one loop, so the trace is what tells which document
        // failed.
        SCOPED_TRACE(c.name);
        const GameStateData state = Migrated(config, c.document);
        EXPECT_EQ(state.Version, 6);
        // Both maps must be present in all three tables, including tables the document never had:
        // the version 5 case names none of them.
        for (const auto* key : {"Green", "Desert"}) {
            EXPECT_TRUE(state.Locations->contains(key)) << key;
            EXPECT_TRUE(state.TrainStats->contains(key)) << key;
            EXPECT_TRUE(state.LocationQuests->contains(key)) << key;
        }
        c.check(state);
    }
}

// Builds a finished version 6 save with two maps, marks it with some progress, then loads it under
// a configuration with four.
TEST(Migration, ACurrentDocumentOnlyGainsNewlyConfiguredLocations) {
    Engine::LogCapture log;
    GameStateData saved = Migrated(ConfigWithMaps(2), "");
    saved.Locations->at("Green").LocationLevel = 4;
    saved.TrainStats->at("Green").Currency = 1234;
    saved.LocationQuests->at("Green").at(0).CompletedQuests->insert("done");
    const std::string text = Engine::Json::Dump(Engine::Json::ToJson(saved));
    // Building the save ran the whole chain and logged it. Without this the count of zero below
    // would fail.
    log.Clear();

    const GameStateData state = Migrated(ConfigWithMaps(4), text);
    EXPECT_EQ(log.CountContaining("Migrate"), 0u);  // no worker ran
    EXPECT_EQ(state.Locations->at("Green").LocationLevel, 4);
    EXPECT_EQ(state.TrainStats->at("Green").Currency, 1234);
    EXPECT_TRUE(state.LocationQuests->at("Green").at(0).CompletedQuests->contains("done"));
    // New locations have to come after the saved ones, in the order of the configuration.
    std::vector<std::string> order;
    for (auto& [key, value] : *state.TrainStats) order.push_back(key);
    EXPECT_EQ(order, (std::vector<std::string>{"Green", "Desert", "Mountains", "Islands"}));
    EXPECT_FLOAT_EQ(state.TrainStats->at("Islands").LocationSplineProgress, 0.4f);
    EXPECT_EQ(state.LocationQuests->at("Islands").size(), 1u);
}

TEST(Migration, ALocationConfiguredTwiceIsLoggedAndSkipped) {
    Engine::LogCapture log;
    MainConfig config = ConfigWithMaps(2);
    // Green is now listed twice: three maps, but only two different keys.
    config.Level.Maps.push_back(config.Level.Maps[0]);
    const GameStateData state = Migrated(config, "");
    EXPECT_EQ(state.Version, 6);
    EXPECT_EQ(state.Locations->size(), 2u);
    EXPECT_EQ(log.CountContaining("configured twice"), 1u);
}

// Two skins are set up: L2, unlocked by the Desert location, and Gold, bought for hard currency.
TEST(Migration, VersionSixWearsTheSkinOfTheLocationBeingPlayed) {
    MainConfig config = ConfigWithMaps(3);
    Configs::TrainItemConfig desert;
    desert.TrainId = TrainId::L2;
    desert.UnlockCondition = Configs::LocationUnlockCondition{LocationID::Desert};
    Configs::TrainItemConfig gems;
    gems.TrainId = TrainId::Gold;
    gems.UnlockCondition = Configs::HardCurrencyCondition{};
    // Gold comes first, so simply taking the first item would give the wrong skin. The match has
    // to go by the unlock condition.
    config.TrainItemsCollectionConfig._items = {gems, desert};
    struct Case {
        const char* document;
        std::optional<std::string> equipped;
    };
    // The first and last documents differ only in version: at 5 the step runs and L2 replaces
    // Gold, at 6 it does not run and Gold stays.
    for (const auto& c : std::initializer_list<Case>{
             {R"({"Version":5,"CurrentLocation":"Desert","EquippedSkin":"Gold"})", "L2"},
             // A later cycle's key is no location name; a location without a skin keeps the choice.
             {R"({"Version":5,"CurrentLocation":"Desert_1","EquippedSkin":"Gold"})", "Gold"},
             {R"({"Version":5,"CurrentLocation":"Mountains"})", std::nullopt},
             {R"({"Version":6,"CurrentLocation":"Desert","EquippedSkin":"Gold"})", "Gold"},
         }) {
        const GameStateData state = Migrated(config, c.document);
        EXPECT_EQ(state.EquippedSkin, c.equipped) << c.document;
    }
}
