// The side-quest records: each kind read by its "$type", defaults kept for fields the data leaves
// out, bad entries reported and left empty, and the orders of every location naming its stations.
#include "frame/config/GameQuestConfig.h"
#include "frame/config/MainConfigLoader.h"
#include "frame/config/SideQuestKinds.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Game::Runtime::Data;
using namespace Game::Runtime::Data::Configs;

namespace {
// Parses the text and fills a default-constructed SideQuest from it, so a field the text leaves
// out still shows its default. Malformed text fails the EXPECT and then reads as an empty object.
// ASSERT cannot be used here, because the function returns a value.
GameQuestConfig::SideQuest ReadSide(const std::string& text) {
    auto json = Engine::Json::Parse(text, "test");
    EXPECT_TRUE(json.has_value());
    GameQuestConfig::SideQuest side;
    Engine::Json::ReadOptions options;
    // This name is what the reader's warnings quote, and the bad-entry test below looks for it in
    // the log.
    options.Source = "side.json";
    Engine::Json::Populate(side, json.value_or(Engine::Json::Value::object()), options);
    return side;
}
}  // namespace

TEST(SideQuestData, EachKindReadsByItsTypeNameAndKeepsTheDefaultsOfMissingFields) {
    const auto side = ReadSide(R"({"StartNextSideQuestTime": 90, "Questes": [
        {"$type": "DeliveryPassengers", "id": "group", "Title": "Group trip", "ToStation": "Police",
         "Passengers": [{"Count": 2, "PassengerType": "Cook"}]},
        {"$type": "DeliveryWagons", "id": "cargo", "IsRandomFromStation": true, "WagonType": "Ambulance"},
        {"$type": "EventQuest", "id": "fire", "CutsceneType": "Thief", "TapComplitionCount": 0}]})");
    EXPECT_EQ(side.StartNextSideQuestTime, 90);
    // The text has no SkipQuestTimer, so 300 can only be the default.
    EXPECT_EQ(side.SkipQuestTimer, 300);
    ASSERT_EQ(side.Questes.size(), 3u);

    // The list holds pointers to a common base, so the cast succeeding is the proof that the
    // "$type" name built the right class.
    auto passengers = std::dynamic_pointer_cast<DeliveryPassengers>(side.Questes[0]);
    ASSERT_NE(passengers, nullptr);
    EXPECT_EQ(passengers->Type(), SideQuestType::DeliveryPassengers);
    EXPECT_EQ(passengers->ToStation, StationID::Police);
    // Only ToStation is in the data. FromStation, the time, the message, the active flag and the
    // reward checked below are all defaults.
    EXPECT_EQ(passengers->FromStation, StationID::Airport);
    EXPECT_EQ(passengers->TimeSeconds, 60);
    EXPECT_EQ(passengers->PickupSupportingMsg, "Pick up passengers from {0}");
    EXPECT_TRUE(passengers->IsActive);
    EXPECT_EQ(passengers->CoinRewardAmount, 100);
    ASSERT_EQ(passengers->Passengers.size(), 1u);
    EXPECT_EQ(passengers->Passengers[0].PassengerType, QuestPassengerType::Cook);
    EXPECT_TRUE(passengers->IsCanAutoSkipQuest());

    auto wagons = std::dynamic_pointer_cast<DeliveryWagons>(side.Questes[1]);
    ASSERT_NE(wagons, nullptr);
    EXPECT_FALSE(wagons->IsPlatformWagon());
    EXPECT_FLOAT_EQ(wagons->PickupWagonTime, 2.0f);
    EXPECT_FLOAT_EQ(wagons->MinDistToRandomQuestPoint, 80.0f);

    auto event = std::dynamic_pointer_cast<EventQuest>(side.Questes[2]);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->CutsceneType, QuestCutsceneType::Thief);
    // The zero is written in the data, so it has to be read as a value and not taken for a missing
    // field.
    EXPECT_EQ(event->TapComplitionCount, 0);
    EXPECT_FALSE(event->IsCanAutoSkipQuest());
    EXPECT_TRUE(event->IsPlatformWagon());

    // Written back, each record names its kind first and reads the same again.
    const Engine::Json::Value written = Engine::Json::ToJson(side);
    EXPECT_EQ(written["Questes"][1]["$type"], "DeliveryWagons");
    // Compares JSON with JSON, so each field that is written, defaults included, must survive a
    // dump and a second read.
    EXPECT_EQ(Engine::Json::ToJson(ReadSide(written.dump())), written);
}

// Each case puts the bad entry first and a good one second, which shows both what the bad one
// leaves behind and that reading goes on after it.
TEST(SideQuestData, AnEntryWithoutOrWithAnUnknownTypeWarnsOnceAndStaysEmpty) {
    struct Case {
        const char* entry;
        const char* warning;
    };
    for (const auto& c : std::initializer_list<Case>{
             {R"({"id": "nameless"})", "side quest entry without a \"$type\" name"},
             {R"({"$type": 7})", "side quest entry without a \"$type\" name"},
             {R"({"$type": "DeliverySheep"})", "unknown side quest kind 'DeliverySheep'"},
         }) {
        // Created inside the loop, so the count of one below covers the messages of a single case.
        Engine::LogCapture log;
        const auto side = ReadSide(std::string(R"({"Questes": [)") + c.entry + R"(, {"$type": "DeliveryWagons"}]})");
        // A bad entry keeps its slot as a null pointer instead of being removed. Later entries
        // keep their index, and code that walks Questes has to expect null.
        ASSERT_EQ(side.Questes.size(), 2u) << c.entry;
        EXPECT_EQ(side.Questes[0], nullptr) << c.entry;
        EXPECT_NE(side.Questes[1], nullptr) << "the entries after a bad one still read";
        EXPECT_EQ(log.CountContaining(c.warning), 1u) << c.entry;
        EXPECT_TRUE(log.Contains("side.json")) << "the warning names the file";
    }
}

// Runs on the real game assets, not on a fixture, so an edit to the quest data alone can make it
// fail.
TEST(SideQuestData, EveryLocationOffersPassengerWagonAndEventOrdersBetweenItsOwnStations) {
    auto loaded = MainConfigLoader::LoadFromAssets();
    ASSERT_TRUE(loaded) << loaded.Error;
    for (const auto& map : loaded.Config->Level.Maps) {
        for (const auto& balance : map.Balances) {
            const auto& ids = balance.StationsConfig.StationId;
            // Looks only in the stations of the current balance. A station that exists in another
            // location does not count.
            const auto own = [&](StationID id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
            bool passengers = false, wagons = false, events = false;
            for (const auto& quest : balance.Quest.Side.Questes) {
                // Null is what an unreadable entry leaves. The check has to stop the test, because
                // the next lines dereference the pointer.
                ASSERT_NE(quest, nullptr) << Engine::EnumName(map.LocationID);
                EXPECT_FALSE(quest->id.empty());
                EXPECT_FALSE(quest->Title.empty()) << quest->id;
                EXPECT_GE(quest->CoinRewardAmount, 1) << quest->id;
                // The kinds are told apart by trying each cast in turn. An entry of a further kind
                // would get only the common checks above and set none of the three flags.
                if (auto p = std::dynamic_pointer_cast<DeliveryPassengers>(quest)) {
                    passengers = true;
                    EXPECT_TRUE(own(p->ToStation)) << quest->id;
                    // With a random start the FromStation value is not checked, so data may leave
                    // it at its default even where the location lacks that station.
                    EXPECT_TRUE(p->IsRandomFromStation || own(p->FromStation)) << quest->id;
                    EXPECT_FALSE(p->Passengers.empty()) << quest->id;
                } else if (auto w = std::dynamic_pointer_cast<DeliveryWagons>(quest)) {
                    wagons = true;
                    EXPECT_TRUE(own(w->ToStation)) << quest->id;
                    EXPECT_TRUE(w->IsRandomFromStation || own(w->FromStation)) << quest->id;
                } else if (auto e = std::dynamic_pointer_cast<EventQuest>(quest)) {
                    events = true;
                    EXPECT_TRUE(own(e->ToStation)) << quest->id;
                    // An event with a fixed start needs two different stations: from Airport to
                    // Airport fails here even if the location has an Airport.
                    EXPECT_TRUE(e->IsRandomFromStation || (own(e->FromStation) && e->FromStation != e->ToStation)) << quest->id;
                    // The reader accepts a count of 0, as the first test shows, so this minimum is
                    // a rule for the shipped data and not for the parser.
                    EXPECT_GE(e->TapComplitionCount, 1) << quest->id;
                }
            }
            // Judged for each balance separately: two balances of one location cannot share the
            // three kinds between them.
            EXPECT_TRUE(passengers && wagons && events) << Engine::EnumName(map.LocationID);
        }
    }
}
