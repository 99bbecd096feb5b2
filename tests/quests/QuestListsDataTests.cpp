// The shipped main quest lists of every location and balance: they load as their kinds, ids are
// unique, every card text exists in English, every line above A and the exit have their opening
// quest, and each quest can be reached in order (its station is on a line already open).
#include "frame/config/MainConfigLoader.h"
#include "platform/core/Log.h"
#include "quests/config/MainQuestConfigs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

using namespace Game::Runtime::Data;
using namespace Game::Runtime::Data::Configs;

namespace {

// Gives the loader and the key reader a file's bytes as stored, since binary mode does no newline
// translation. A file that can't be opened gives nullopt, which keeps it apart from an empty one.
std::optional<std::string> ReadAsset(std::string_view relative) {
    std::ifstream in(std::string(RAILTRIP_ASSETS_DIR) + "/" + std::string(relative), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keys with an English text in the two text tables.
std::set<std::string> EnglishKeys() {
    // A table that can't be read counts as empty text and adds no keys, so the fault shows up
    // later as card texts without English.
    std::set<std::string> keys;
    for (const char* table : {"text/localization.csv", "text/quests.csv"}) {
        std::istringstream lines(ReadAsset(table).value_or(""));
        std::string line;
        std::getline(lines, line);  // the header of language codes
        while (std::getline(lines, line)) {
            const auto comma = line.find(',');
            // The key is what stands before the first comma. A line without a comma, with an empty
            // key or with nothing after that comma adds no key.
            if (comma != std::string::npos && comma > 0 && comma + 1 < line.size()) keys.insert(line.substr(0, comma));
        }
    }
    return keys;
}

}  // namespace

// Plays each list through on paper: the stations are first mapped to their lines, then the quests
// are walked in order while `opened` gathers the lines unlocked so far. Each quest is checked
// against the state left by those before it, so moving one entry can fail others.
TEST(QuestLists, EveryLocationsListsLoadAndCanBePlayedInOrder) {
    // The kinds must be known before the load, which makes each entry as its kind.
    RegisterMainQuestKinds();
    // Must be alive before the load to catch what the loader logs; any warning or worse then fails
    // the test, even when the load itself succeeds.
    Engine::LogCapture log;
    auto loaded = MainConfigLoader::Load(ReadAsset);
    ASSERT_TRUE(loaded) << loaded.Error;
    for (const auto& entry : log.Entries())
        if (entry.Level >= Engine::LogLevel::Warning) ADD_FAILURE() << entry.Text;
    const auto texts = EnglishKeys();

    for (const auto& map : loaded.Config->Level.Maps) {
        for (size_t variant = 0; variant < map.Balances.size(); ++variant) {
            const auto& balance = map.Balances[variant];
            SCOPED_TRACE(std::string(Engine::EnumName(map.LocationID)) + " balance " + std::to_string(variant));
            // Stations in line order; the requirement counts are the stations per line.
            std::map<StationID, int32_t> lineOf;
            size_t next = 0;
            for (size_t line = 0; line < map.OpenBuildingRequirements.size(); ++line)
                for (int32_t k = 0; k < map.OpenBuildingRequirements[line]; ++k, ++next)
                    if (next < balance.StationsConfig.StationId.size())
                        lineOf[balance.StationsConfig.StationId[next]] = static_cast<int32_t>(line);
            // The count goes on past the end of the station list, so requirements that add up to
            // too many stations fail here as well as too few.
            ASSERT_EQ(next, balance.StationsConfig.StationId.size());

            const auto& quests = balance.Quest.Main.QuestConfigs;
            ASSERT_FALSE(quests.empty());
            std::set<std::string> ids;
            std::set<std::string> names;
            std::set<int32_t> opened{0};
            bool exitOpened = false;
            // Starting from 0 means that the first quest too must pay something.
            int32_t lastReward = 0;
            for (const auto& quest : quests) {
                ASSERT_NE(quest, nullptr) << "every entry is a known kind";
                SCOPED_TRACE(quest->id);
                // Tested before the entry is handled, so the exit's own quest passes and whatever
                // follows it fails.
                EXPECT_FALSE(exitOpened) << "the exit's quest is the last";
                EXPECT_TRUE(ids.insert(quest->id).second) << "ids are unique: saved progress is kept by id";
                // A save from before a reordering finds its quests by the name after the number.
                const auto cut = quest->id.find('_');
                ASSERT_NE(cut, std::string::npos) << "an id is its number, '_' and a name";
                // The id is already in the set, so the set's size is the quest's place counted
                // from 1: the third must begin with "3_". A repeated id does not grow the set, so
                // the numbers after it fail too.
                EXPECT_EQ(quest->id.substr(0, cut), std::to_string(ids.size())) << "numbered in list order";
                EXPECT_TRUE(names.insert(quest->id.substr(cut + 1)).second) << "names are unique in the list";
                EXPECT_TRUE(texts.contains(quest->Description)) << quest->Description << " has no English text";
                EXPECT_FALSE(quest->Icon.empty());
                EXPECT_GT(quest->CoinRewardAmount, lastReward) << "rewards grow along the list";
                lastReward = quest->CoinRewardAmount;
                // ASSERT_NE needs a function returning void, and on failure it leaves only this
                // lambda. That keeps `it` from being read when the station is unknown, while the
                // other checks on the quest still run.
                auto onOpenLine = [&](StationID station) {
                    const auto it = lineOf.find(station);
                    ASSERT_NE(it, lineOf.end()) << Engine::EnumName(station) << " is not a station of the location";
                    EXPECT_TRUE(opened.contains(it->second)) << Engine::EnumName(station) << " is on a line not open yet";
                };
                if (auto* visit = dynamic_cast<const VisitStationMainQuestConfig*>(quest.get())) onOpenLine(visit->TargetStation);
                if (auto* upgrade = dynamic_cast<const UpgradeStationMainQuestConfig*>(quest.get())) {
                    onOpenLine(upgrade->TargetStation);
                    EXPECT_GE(upgrade->TargetValue, 1);
                }
                if (auto* stat = dynamic_cast<const UpgradeTrainStatsMainQuestConfig*>(quest.get())) {
                    EXPECT_NE(stat->TargetStats, UpgradeStatsType::Wagon) << "a wagon quest would complete at once";
                }
                if (auto* unlock = dynamic_cast<const UnlockBranchMainQuestConfig*>(quest.get())) {
                    if (unlock->BranchType == BranchType::Exit) {
                        EXPECT_EQ(opened.size(), map.OpenBuildingRequirements.size()) << "every line opens before the exit";
                        exitOpened = true;
                    } else {
                        // The branch's enum value serves as its line index. Lines open without
                        // gaps from 0, so the size of `opened` is the next one due: with {0, 1}
                        // open, only branch 2 passes, and a repeat of 1 fails.
                        const auto line = static_cast<int32_t>(unlock->BranchType);
                        EXPECT_EQ(line, static_cast<int32_t>(opened.size())) << "lines open in order";
                        opened.insert(line);
                    }
                }
            }
            // Together with the check at the top of the loop this makes the exit the last entry,
            // not merely a present one.
            EXPECT_TRUE(exitOpened) << "the list ends with the exit";
            EXPECT_EQ(opened.size(), map.OpenBuildingRequirements.size()) << "every line above A has its quest";
        }
    }
}

// What the game and the tutorial count on in Green: a first quest that can start at once, the
// rate-us quest and the station levels of the free builds.
TEST(QuestLists, GreenHasItsFixedQuests) {
    // Registered again here because each test can be run alone.
    RegisterMainQuestKinds();
    auto loaded = MainConfigLoader::Load(ReadAsset);
    ASSERT_TRUE(loaded) << loaded.Error;
    // Green is taken by its place as the first map. With no maps, at() throws and the test fails.
    for (const auto& balance : loaded.Config->Level.Maps.at(0).Balances) {
        const auto& quests = balance.Quest.Main.QuestConfigs;
        ASSERT_FALSE(quests.empty());
        EXPECT_EQ(quests.front()->Type(), MainQuestType::VisitStation) << "the tutorial waits for a quest it can show";
        std::set<std::pair<StationID, int32_t>> upgrades;
        bool rateUs = false;
        for (const auto& quest : quests) {
            // The underscore belongs to the match: "5_" finds the fifth quest but not one numbered
            // 50.
            rateUs = rateUs || quest->id.starts_with("5_");
            if (auto* upgrade = dynamic_cast<const UpgradeStationMainQuestConfig*>(quest.get()))
                upgrades.insert({upgrade->TargetStation, upgrade->TargetValue});
        }
        EXPECT_TRUE(rateUs);
        // Station and level must match as a pair, in any order in the list; an Airport quest to
        // level 2 would not stand in for level 3.
        for (auto wanted : {std::pair{StationID::Airport, 3}, {StationID::Police, 2}, {StationID::Hospital, 2}})
            EXPECT_TRUE(upgrades.contains(wanted)) << Engine::EnumName(wanted.first) << " to " << wanted.second;
    }
}

TEST(QuestRecords, NewRecordsHoldTheirEditorDefaults) {
    EXPECT_EQ(UpgradeStationMainQuestConfig{}.TargetValue, 1) << "a new station quest asks for the purchase";
    EXPECT_TRUE(DeliveryWagonMainQuestConfig{}.AllowPartialDelivery);
    EXPECT_EQ(EventMainQuestConfig{}.CompleteTime, 60);
    // The wagon type decides, not the item: Fire with a Turbine set is no item wagon, while the
    // crane below is one with no item assigned.
    PointWagons fire;
    fire.WagonType = SpecialWagonType::Fire;
    fire.Item = QuestItemType::Turbine;
    EXPECT_FALSE(fire.IsItemWagon()) << "a fire wagon carries no cargo even with an item set";
    PointWagons crane;
    crane.WagonType = SpecialWagonType::Crane;
    EXPECT_TRUE(crane.IsItemWagon());
}
