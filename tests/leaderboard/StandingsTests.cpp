// The bots of an event: their scores along their curves, the ranked table and the player's
// place, and a roster that is the same on every run and never repeats a name.
#include "leaderboard/LeaderboardBotDebugDump.h"
#include "leaderboard/LeaderboardFixture.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

#include <regex>
#include <set>

using namespace LeaderboardTesting;

// A bot's score is its end score times the share its curve has reached, rounded down and never
// shown below the entry threshold.
TEST_F(LeaderboardTest, BotsStandWhereTheirCurvesSayAtEachMoment) {
    Unlock();
    auto& s = StartScene();
    const auto& bots = s.session.Current().BotsConfig.Bots;  // end scores 30, 20, 12; threshold 10
    struct Case {
        float progress;
        std::vector<int32_t> scores;
    };
    // At 0.5 the first bot has half of 30, which is 15, and the second half of 20, which is 10.
    // The third has no share yet and shows the threshold until 0.9, where it reaches its full 12.
    // A step counts from its own moment on, as 0.75 shows for the second bot.
    for (const auto& [progress, scores] : std::vector<Case>{
             {0.0f, {10, 10, 10}},    // 3 of 30 is below the threshold every bot shows
             {0.24f, {10, 10, 10}},
             {0.25f, {10, 10, 10}},   // half of 20 is 10
             {0.5f, {15, 10, 10}},
             {0.75f, {15, 20, 10}},
             {0.9f, {15, 20, 12}},
             {1.0f, {30, 20, 12}},
         }) {
        std::vector<int32_t> got;
        for (const auto& bot : bots) got.push_back(LeaderboardSnapshotProvider::BotScore(bot, progress, 10));
        EXPECT_EQ(got, scores) << progress;
    }
    // Single-precision share times the end score, rounded down: 0.7 of 33 is 23.1.
    BotRankSetup odd{33, Steps({{0.0f, 0.7f}})};
    EXPECT_EQ(LeaderboardSnapshotProvider::BotScore(odd, 0.5f, 0), 23);

    // The place while the event runs follows the moment: half way, only the bot at 15 is above 12.
    s.service.AddScore(12);
    Engine::Clock::Advance(1800);
    EXPECT_EQ(s.controller.PlayerPlace(), 2);
    // 2800 s of an event of 3600 s is about 0.78. The second bot has jumped to 20 by then, so two
    // bots stand above 12 and the player is third.
    Engine::Clock::Advance(1000);
    EXPECT_EQ(s.controller.PlayerPlace(), 3);
}

// The table needs a strict order, so on equal scores bots come by index and the player after them.
// The place counts only the bots with a higher score.
TEST_F(LeaderboardTest, TableOrdersTiesBotsFirstWhileThePlaceSharesThem) {
    Unlock();
    // A threshold of 0 keeps the minimum score from hiding differences between the bots.
    config.LeaderboardEventCycleConfig._events[0].ScoreEntryThreshold = 0;
    // Each curve holds the full share from the start, so the scores are 15, 20, 10 and 15 at any
    // progress.
    config.LeaderboardEventCycleConfig._events[0].BotsConfig.Bots = {
        {15, Steps({{0.0f, 1.0f}})}, {20, Steps({{0.0f, 1.0f}})}, {10, Steps({{0.0f, 1.0f}})}, {15, Steps({{0.0f, 1.0f}})}};
    auto& s = StartScene();
    s.service.AddScore(15);
    // Only the bot at 20 is above 15, so the player is second, although the table lists the player
    // in its fourth row behind two bots with the same score.
    EXPECT_EQ(s.snapshot.GetPlayerPlace(0.5f), 2);
    const auto& table = s.snapshot.GetSnapshot(0.5f);
    std::vector<std::pair<int32_t, int32_t>> rows;  // score, order
    for (const auto& entry : table) rows.push_back({entry.Score, entry.Order});
    EXPECT_EQ(rows, (std::vector<std::pair<int32_t, int32_t>>{{20, 1}, {15, 0}, {15, 3}, {15, LeaderboardEntry::PlayerOrder}, {10, 2}}));
    EXPECT_TRUE(table[3].IsPlayer);
    EXPECT_EQ(table[3].Name, s.names.Name());
    EXPECT_EQ(table[3].Country, s.roster.PlayerCountry);

    s.service.StartNew(LeaderboardEventId::FirstToTheStation, Now());
    // The new event has set the score back to 0, so the player has 3 and not 18. All four bots are
    // above that, which gives place 5.
    s.service.AddScore(3);
    EXPECT_EQ(s.snapshot.GetPlayerPlace(0.5f), 5) << "below every bot: the number of bots + 1";
}

// The roster is not saved but built again from the event's start time, so the same start and bot
// count must always give the same names and countries.
TEST_F(LeaderboardTest, RosterIsTheSameForOneEventAndNewForTheNext) {
    Unlock();
    // Twelve distinct names are enough for 8 bots, so the numbered names used for a short pool
    // stay out of this test.
    BotNames::SetForTests({"Ada", "Bram", "Cleo", "Dario", "Elin", "Fenna", "Gus", "Hana", "Ilya", "Juno", "Kofi", "Lina"});
    auto& s = StartScene();
    // Ensure has to run before names are read, as it builds the roster for that many bots. Name
    // and country are joined so that a change in either one shows.
    auto names = [&](LeaderboardBotRoster& roster, int n) {
        std::vector<std::string> out;
        roster.Ensure(n);
        for (int i = 0; i < n; ++i) out.push_back(roster.NameOf(i) + "/" + Engine::EnumName(roster.CountryOf(i)));
        return out;
    };
    const auto first = names(s.roster, 8);
    auto& again = StartScene();
    EXPECT_EQ(names(again.roster, 8), first) << "rebuilt from the start time on every run";
    // Asking for 7 after 8 must replace the old roster: index 7 then lies past its end and reads
    // empty.
    EXPECT_EQ(names(again.roster, 7).size(), 7u);
    EXPECT_EQ(again.roster.NameOf(7), "") << "a new bot count rebuilds";
    // Moving the start by a single second is enough to give another roster.
    again.service.StartNew(LeaderboardEventId::TicketRush, again.service.StartTime() + 1);
    EXPECT_NE(names(again.roster, 8), first) << "a new event reshuffles";

    // A quarter of the bots, rounded half to even, carry a generic name.
    std::regex generic("Player [0-9]+");
    // 2 bots give 0.5, rounded to 0; 6 give 1.5, rounded to 2; 10 give 2.5, rounded to 2. Rounding
    // halves up would give 1 and 3 for 2 and 10 bots.
    for (auto [count, placeholders] : std::initializer_list<std::pair<int, int>>{{2, 0}, {3, 1}, {4, 1}, {6, 2}, {8, 2}, {10, 2}}) {
        again.roster.Ensure(count);
        int n = 0;
        for (int i = 0; i < count; ++i) n += std::regex_match(again.roster.NameOf(i), generic);
        EXPECT_EQ(n, placeholders) << count;
    }
}

// When the pool has fewer distinct names than the bots need, numbered names fill the rest. Repeats
// inside the pool count once, so three times Ada supplies one name.
TEST_F(LeaderboardTest, ShortOrMissingNamesNeverRepeatAndNeverReadOutOfRange) {
    Unlock();
    struct Case {
        std::vector<std::string> pool;  // empty: the asset is missing
        int bots;
    };
    for (const auto& [pool, bots] : std::vector<Case>{{{}, 5}, {{"Ada", "Bram"}, 9}, {{"Ada", "Ada", "Ada"}, 4}, {{"Ada"}, 80}}) {
        // A new capture for each case keeps the count of warnings to that case alone.
        Engine::LogCapture log;
        if (pool.empty()) {
            // Drops the loaded names and points the asset root at a path that does not exist, so
            // loading has to fail. Both must happen before the scene is started.
            BotNames::Reset();
            Engine::Resources::SetAssetsRoot("/nonexistent-railtrip-assets");
        } else {
            BotNames::SetForTests(pool);
        }
        auto& s = StartScene();
        s.roster.Ensure(bots);
        std::set<std::string> seen;
        for (int i = 0; i < bots; ++i) {
            EXPECT_FALSE(s.roster.NameOf(i).empty()) << i;
            // insert reports false for a name that is already in the set, which exposes a repeat.
            EXPECT_TRUE(seen.insert(s.roster.NameOf(i)).second) << s.roster.NameOf(i) << " twice";
            EXPECT_NE(s.roster.CountryOf(i), static_cast<Game::Runtime::Data::CountryCode>(99));
        }
        EXPECT_EQ(log.CountContaining("numbered names"), 1u) << "one warning for a short pool";
        EXPECT_EQ(s.roster.NameOf(bots), "") << "past the roster reads empty, not out of range";
        if (pool.empty()) {
            EXPECT_EQ(log.CountContaining("Names not found at Resources/names"), 1u);
            // The asset root is shared by the whole process and has to be put back for the cases
            // and tests that follow. The checks above use EXPECT, so a failure does not skip this
            // line.
            Engine::Resources::SetAssetsRoot(RAILTRIP_ASSETS_DIR);
        }
    }
}

// The dump is a summary, a column heading and one row for each of the 3 bots, hence 5 lines.
TEST_F(LeaderboardTest, BotDumpListsEveryBotAsTheTableShowsIt) {
    Unlock();
    auto& s = StartScene();
    Engine::Clock::Advance(1800);  // half way: shares 0.5, 0.5 and 0 of 30, 20 and 12
    LeaderboardBotDebugDump dump(s.session, s.roster);
    const auto lines = dump.Dump();
    // ASSERT ends the test on a wrong count, since the loop below indexes the lines directly.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "[BOTS] Event: FirstToTheStation | Bots: 3 | Progress: 0.50 | Threshold: 10");
    EXPECT_EQ(lines[1], "[BOTS] #    Name                  Country   End     Now     Share");
    // The third bot has a share of 0% but shows 10, because the dump applies the same threshold as
    // the table.
    const std::vector<std::pair<int32_t, std::string>> rows{{15, "50%"}, {10, "50%"}, {10, "0%"}};  // now, share
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        // The expected row goes through the same Row helper as the dump, so this comparison checks
        // the values, not the layout.
        const std::string expected =
            "[BOTS] " + LeaderboardBotDebugDump::Row(std::to_string(i), s.roster.NameOf(index),
                                                     Engine::EnumName(s.roster.CountryOf(index)),
                                                     std::to_string(s.session.Current().BotsConfig.Bots[i].EndScore),
                                                     std::to_string(rows[i].first), rows[i].second);
        EXPECT_EQ(lines[i + 2], expected);
        // Looks for the score between blanks without using Row, so a column run into its neighbour
        // would be noticed.
        EXPECT_NE(lines[i + 2].find("  " + std::to_string(rows[i].first) + " "), std::string::npos) << lines[i + 2];
    }
    // Columns are cut and padded to their widths; an empty one shows a dash.
    EXPECT_EQ(LeaderboardBotDebugDump::Fit("Bartholomew-Montgomery", 20), "Bartholomew-Montgome");
    EXPECT_EQ(LeaderboardBotDebugDump::Fit("", 3), "-  ");
    EXPECT_EQ(LeaderboardBotDebugDump::Fit("US", 8), "US      ");
}
