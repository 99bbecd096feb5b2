/*
 * Checks how a location and its cycle become a text key such as "Green_2", how such keys are read
 * back, and how the chain of locations is walked. LocationCycleUtility converts between keys and
 * id and cycle pairs. LocationSlotResolver turns the configured map list into numbered slots, and
 * ProgressionChainBuilder uses those slots to find the next location and to list the ones to show.
 * The config is built first, then the resolver from it, then the builder from the resolver.
 */
#include "shared/locations/LocationCycleUtility.h"
#include "shared/locations/LocationSlotResolver.h"
#include "shared/locations/ProgressionChainBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Game::App::Scripts::Runtime::Util::LocationCycleUtility;
using Game::Runtime::Data::LocationID;
using Game::Runtime::Data::Configs::LevelConfig;
using Game::Runtime::Gameplay::Locations::ChainEntry;
using Game::Runtime::Gameplay::Locations::LocationSlotResolver;
using Game::Runtime::Gameplay::Locations::ProgressionChainBuilder;

namespace {

// The order of the ids is the slot order, and a repeated id takes a slot each time.
LevelConfig Maps(std::initializer_list<LocationID> ids) {
    LevelConfig level;
    for (LocationID id : ids) {
        LevelConfig::MapCollections map;
        map.LocationID = id;
        level.Maps.push_back(map);
    }
    return level;
}

// Reduces entries to their keys so that whole lists can be compared in order.
std::vector<std::string> Keys(const std::vector<ChainEntry>& entries) {
    std::vector<std::string> keys;
    for (const auto& e : entries) keys.push_back(e.Key);
    return keys;
}

}  // namespace

// Cycle 0 and negative cycles give the bare name, later ones add "_" and the number. A value
// without an enum name is written as its number, so 42 in cycle 1 becomes "42_1".
TEST(LocationKeys, BuildsKeysByCycle) {
    struct Case { LocationID id; int32_t cycle; const char* key; };
    for (auto [id, cycle, key] : std::initializer_list<Case>{{LocationID::Green, 0, "Green"},
                                                            {LocationID::Green, -3, "Green"},
                                                            {LocationID::Green, 2, "Green_2"},
                                                            {LocationID::SouthAmerica, 12, "SouthAmerica_12"},
                                                            {static_cast<LocationID>(42), 1, "42_1"}}) {
        EXPECT_EQ(LocationCycleUtility::BuildKeyFor(id, cycle), key);
    }
}

// Names match in any letter case, a number may replace the name, and the cycle may have spaces or
// a plus sign around it. Negative, empty, repeated or overflowing cycles are refused, and so is
// anything above 10000. A refused key still sets the outputs, to Green and 0.
TEST(LocationKeys, ParsesOnlyWellFormedKeys) {
    struct Case { const char* key; bool ok; LocationID id; int32_t cycle; };
    for (auto [key, ok, id, cycle] : std::initializer_list<Case>{
             {"Green", true, LocationID::Green, 0},
             {"Green_0", true, LocationID::Green, 0},
             {"green_1", true, LocationID::Green, 1},
             {"DESERT_3", true, LocationID::Desert, 3},
             {"BackToSchool_10000", true, LocationID::BackToSchool, 10000},
             // A cycle no chain reaches is no key: its chain would take millions of steps to walk.
             {"BackToSchool_10001", false, LocationID::Green, 0},
             {"BackToSchool_2147483647", false, LocationID::Green, 0},
             {"Green_ 4 ", true, LocationID::Green, 4},
             {"Green_+5", true, LocationID::Green, 5},
             {"3_1", true, LocationID::Islands, 1},
             {"Fake", true, LocationID::Fake, 0},
             {"Green_", false, LocationID::Green, 0},
             {"Green_-1", false, LocationID::Green, 0},
             {"Green_1_2", false, LocationID::Green, 0},
             {"Green_x", false, LocationID::Green, 0},
             {"Green_2147483648", false, LocationID::Green, 0},
             {"Atlantis", false, LocationID::Green, 0},
             {"Desert_7", true, LocationID::Desert, 7},
             {"_1", false, LocationID::Green, 0},
             {"", false, LocationID::Green, 0}}) {
        // Zen and 99 occur in none of the expected results, so an output left unwritten would show
        // up as a mismatch.
        LocationID parsedId = LocationID::Zen;
        int32_t parsedCycle = 99;
        EXPECT_EQ(LocationCycleUtility::TryParse(key, parsedId, parsedCycle), ok) << key;
        EXPECT_EQ(parsedId, id) << key;
        EXPECT_EQ(parsedCycle, cycle) << key;
    }
    // An empty key falls back to Green here too, and a valid key simply loses its cycle.
    EXPECT_EQ(LocationCycleUtility::ParseBaseId(""), LocationID::Green);
    EXPECT_EQ(LocationCycleUtility::ParseBaseId("Zen_4"), LocationID::Zen);
}

// Runs over every enum value, so a newly added location is covered without editing the test. The
// largest cycle used, 1000, stays under the 10000 limit of TryParse.
TEST(LocationKeys, EveryInstanceRoundTrips) {
    for (const auto& entry : Engine::EnumValues<LocationID>()) {
        for (int32_t cycle : {0, 1, 7, 1000}) {
            const std::string key = LocationCycleUtility::BuildKeyFor(entry.Value, cycle);
            LocationID id{};
            int32_t parsedCycle = -1;
            ASSERT_TRUE(LocationCycleUtility::TryParse(key, id, parsedCycle)) << key;
            EXPECT_EQ(id, entry.Value) << key;
            EXPECT_EQ(parsedCycle, cycle) << key;
        }
    }
}

// Desert fills slots 1 and 3, so Count is 4 and not the number of different locations. An id that
// is not configured has slot -1, and a slot past the end gives Fake.
TEST(LocationChain, SlotsAndEntries) {
    const LevelConfig level = Maps({LocationID::Green, LocationID::Desert, LocationID::Mountains, LocationID::Desert});
    LocationSlotResolver resolver(level);
    EXPECT_EQ(resolver.Count(), 4);
    EXPECT_EQ(resolver.GetSlot(LocationID::Green), 0);
    EXPECT_EQ(resolver.GetSlot(LocationID::Desert), 3);  // configured twice: its last slot
    EXPECT_EQ(resolver.GetSlot(LocationID::Zen), -1);
    EXPECT_EQ(resolver.GetId(2), LocationID::Mountains);
    EXPECT_EQ(resolver.GetId(9), LocationID::Fake);

    ProgressionChainBuilder builder(resolver);
    const auto entry = builder.TryEntry("mountains_2");
    ASSERT_TRUE(entry.has_value());
    // The position in the whole chain is cycle times slot count plus slot: 2 * 4 + 2 = 10. The key
    // is rebuilt with the enum's own spelling, although the input was lower case.
    EXPECT_EQ(*entry, (ChainEntry{LocationID::Mountains, 2, 2, 10, "Mountains_2"}));
    // Zen is a well-formed key but has no slot, while "Green_" does not parse at all. Both give an
    // empty result.
    EXPECT_FALSE(builder.TryEntry("Zen").has_value());
    EXPECT_FALSE(builder.TryEntry("Green_").has_value());
    // CycleOf is static and needs no resolver. A key that cannot be read counts as cycle 0.
    EXPECT_EQ(ProgressionChainBuilder::CycleOf("Green_5"), 5);
    EXPECT_EQ(ProgressionChainBuilder::CycleOf("nonsense"), 0);
}

// The search goes through the slots after the current one, wraps round, and takes the first one
// not yet played in the current cycle. The current location counts as played even when the list
// lacks it, so Green and Desert played with Mountains current leads to Green_1. With Green_1 and
// Mountains_1 played and Desert_1 current, cycle 1 is used up and the answer is Green_2.
TEST(LocationChain, NextLocationRule) {
    const LevelConfig level = Maps({LocationID::Green, LocationID::Desert, LocationID::Mountains});
    LocationSlotResolver resolver(level);
    ProgressionChainBuilder builder(resolver);
    struct Case { std::vector<std::string> played; const char* current; const char* next; };
    for (const auto& c : std::vector<Case>{
             {{}, "Green", "Desert"},
             {{"Green"}, "Desert", "Mountains"},
             {{"Green", "Desert"}, "Mountains", "Green_1"},  // every slot played: the next cycle
             {{"Desert"}, "Mountains", "Green"},             // wraps to a brand-new slot first
             {{"Green", "Desert", "Mountains", "Green_1"}, "Desert_1", "Mountains_1"},
             {{"Green", "Desert", "Mountains", "Mountains_1"}, "Green_1", "Desert_1"},
             {{"Green", "Desert", "Mountains", "Green_1", "Mountains_1"}, "Desert_1", "Green_2"},
             {{}, "Zen", "Green"},  // not configured: scan from slot 0
         }) {
        const auto next = builder.TryGetNext(c.played, c.current);
        ASSERT_TRUE(next.has_value()) << c.current;
        EXPECT_EQ(next->Key, c.next) << c.current;
    }
    // A current key that names no location gives no result, unlike Zen above, which is a real
    // location without a slot.
    EXPECT_FALSE(builder.TryGetNext({}, "Atlantis").has_value());

    LevelConfig empty;
    LocationSlotResolver noMaps(empty);
    // With no slots there is nothing to go on to, even from a valid key.
    EXPECT_FALSE(ProgressionChainBuilder(noMaps).TryGetNext({}, "Green").has_value());
}

TEST(LocationChain, MapListShowsCycleZeroThenPlayedInstances) {
    const LevelConfig level = Maps({LocationID::Green, LocationID::Desert, LocationID::Mountains});
    LocationSlotResolver resolver(level);
    ProgressionChainBuilder builder(resolver);

    // First cycle: every configured location, plus the next cycle's first instance once the
    // last one is finished.
    EXPECT_EQ(Keys(builder.BuildGeneralAndAfterLastFinished({"Green"}, "Desert", false)),
              (std::vector<std::string>{"Green", "Desert", "Mountains"}));
    EXPECT_EQ(Keys(builder.BuildGeneralAndAfterLastFinished({"Green", "Desert", "Mountains"}, "Mountains", true)),
              (std::vector<std::string>{"Green", "Desert", "Mountains", "Green_1"}));

    // Later cycles: the played instances in play order, each once, plus the next when finished.
    const std::vector<std::string> played{"Green", "Desert", "Mountains", "Green_1", "Green", "Atlantis_1"};
    // The repeated Green and the unknown Atlantis_1 leave no entry behind. Desert_1 is missing
    // because Green_1 is not finished yet.
    EXPECT_EQ(Keys(builder.BuildGeneralAndAfterLastFinished(played, "Green_1", false)),
              (std::vector<std::string>{"Green", "Desert", "Mountains", "Green_1"}));
    EXPECT_EQ(Keys(builder.BuildGeneralAndAfterLastFinished({"Green", "Desert", "Mountains", "Green_1"}, "Green_1", true)),
              (std::vector<std::string>{"Green", "Desert", "Mountains", "Green_1", "Desert_1"}));
    // This list holds back what has not been reached: after Green it offers Desert, but not
    // Mountains.
    EXPECT_EQ(Keys(builder.BuildAvailableAndForLastNext({"Green"}, "Green")),
              (std::vector<std::string>{"Green", "Desert"}));
}
