// The saved event record and its one writer, the player's name and the rules for a typed name,
// and the how-to-play flag.
#include "leaderboard/LeaderboardEventService.h"
#include "leaderboard/LeaderboardTutorialFlag.h"
#include "leaderboard/PlayerNameSystem.h"
#include "leaderboard/PlayerNameValidator.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsFixture.h"

#include <gtest/gtest.h>

#include <regex>

using namespace Game::Runtime::Gameplay::Leaderboard;
using Game::Runtime::Data::GameStateData;
using Game::Runtime::Data::LeaderboardEventId;

// Follows one saved record through two events. Starting an event wipes its progress but must keep
// the previous event's unclaimed result, which lives until it is cleared explicitly.
TEST(LeaderboardEventService, FreshSaveStartAndPendingResult) {
    GameStateData state;
    LeaderboardEventService service(state);
    // lastScore starts at -1 so that a reported score of 0 could not pass for no report at all.
    int started = 0, pendingChanged = 0, lastScore = -1;
    auto a = service.OnEventStarted.Subscribe([&] { ++started; });
    auto b = service.OnPendingRewardChanged.Subscribe([&] { ++pendingChanged; });
    auto c = service.OnScoreChanged.Subscribe([&](int32_t score) { lastScore = score; });

    // Reading the id has a side effect: it creates the missing record. The ASSERT after it
    // protects the later dereference of that record.
    EXPECT_TRUE(service.EventId().empty());
    ASSERT_TRUE(state.LeaderboardEventData) << "the first read creates the record";
    EXPECT_EQ(service.Score(), 0);
    EXPECT_EQ(service.PendingReward(), nullptr);
    EXPECT_EQ(service.Booster(), (Game::Runtime::Data::ScoreBooster{0, 0}));

    // With no pending result there is nothing to advance, so the call neither creates one nor
    // notifies.
    service.AdvancePendingMilestones(3);
    EXPECT_EQ(service.PendingReward(), nullptr);
    EXPECT_EQ(pendingChanged, 0);

    // Every field gets a value other than its default here, so the resets after the second
    // StartNew can be seen.
    service.StartNew(LeaderboardEventId::TicketRush, 1000);
    service.AddScore(25);
    service.SetMilestonesClaimed(2);
    service.SetScoreBooster(2000, 1500);
    service.SetPendingReward("FirstToTheStation", 3, 40, 1);
    EXPECT_EQ(lastScore, 25);
    EXPECT_EQ(*state.LeaderboardEventData->EventId, "TicketRush") << "saved by name";

    // Score, claimed milestones and both booster times return to 0 and the start time becomes
    // 5000, while the pending result is carried over unchanged.
    service.StartNew(LeaderboardEventId::FirstToTheStation, 5000);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(service.StartTime(), 5000);
    EXPECT_EQ(service.Score(), 0);
    EXPECT_EQ(service.MilestonesClaimed(), 0);
    EXPECT_EQ(service.Booster(), (Game::Runtime::Data::ScoreBooster{0, 0}));
    ASSERT_NE(service.PendingReward(), nullptr) << "a new event leaves the ended one's result alone";
    EXPECT_EQ(*service.PendingReward(), (Game::Runtime::Data::PendingReward{"FirstToTheStation", 3, 40, 1}));

    service.AdvancePendingMilestones(4);
    EXPECT_EQ(service.PendingReward()->MilestonesClaimed, 4);
    service.ClearPendingReward();
    EXPECT_EQ(service.PendingReward(), nullptr);
    // The two notifications come from setting and clearing the result. Advancing its milestones
    // from 3 to 4 changes the record silently.
    EXPECT_EQ(pendingChanged, 2);

    // The two additions come to 4294966000, beyond the int32_t maximum of 2147483647. The sum has
    // to be limited before it is stored, because signed overflow is undefined in C++.
    service.AddScore(2147483000);
    service.AddScore(2147483000);
    EXPECT_EQ(service.Score(), 2147483647) << "the score saturates instead of turning negative";
}

// Constructing the system writes a placeholder into the state only if no name is there. SetName
// then compares with the current name before it stores and notifies.
TEST(PlayerNameSystem, GivesAPlaceholderOnceAndChangesOnlyOnADifferentName) {
    GameStateData state;
    PlayerNameSystem names(state);
    ASSERT_TRUE(state.PlayerName);
    // The match points into the saved name instead of copying it, so the number has to be read
    // before the name changes.
    std::smatch match;
    ASSERT_TRUE(std::regex_match(*state.PlayerName, match, std::regex("Player ([0-9]+)"))) << *state.PlayerName;
    const int number = std::stoi(match[1]);
    EXPECT_GE(number, 1);
    EXPECT_LE(number, PlayerNameSystem::PlaceholderMax);

    int changed = 0;
    auto s = names.OnNameChanged.Subscribe([&] { ++changed; });
    const std::string placeholder = names.Name();
    // A second system on the same state acts like the next run of the game: it finds the name and
    // must not draw a new placeholder.
    PlayerNameSystem again(state);
    EXPECT_EQ(again.Name(), placeholder) << "a name already set stays";
    names.SetName(placeholder);
    EXPECT_EQ(changed, 0);
    names.SetName("Mira");
    names.SetName("Mira");
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(*state.PlayerName, "Mira");
}

// Validation trims the ends, collapses runs of blanks, then checks for empty, for a length of 3 to
// 10 and last for allowed characters. The first failing check decides the error, so a name that is
// both too short and has a forbidden character reports TooShort.
TEST(PlayerNameValidator, TrimsCollapsesAndChecksLengthThenCharacters) {
    using E = NameValidationError;
    struct Case {
        const char* raw;
        E error;
        const char* sanitized;
    };
    // Length is counted in UTF-16 units after collapsing, not in bytes. One emoji has 2 units and
    // fails on length; two have 4, pass the length check and fail on characters. A tab is trimmed
    // at the ends but refused inside a name.
    for (auto [raw, error, sanitized] : std::initializer_list<Case>{
             {"", E::Empty, ""},
             {"   \t ", E::Empty, ""},
             {"  ab  ", E::TooShort, ""},
             {"a  b  c", E::None, "a b c"},
             {"abcdefghijk", E::TooLong, ""},
             {"ab!", E::InvalidChars, ""},
             {"Al-x_9", E::None, "Al-x_9"},
             {"abc", E::None, "abc"},
             {"abcdefghij", E::None, "abcdefghij"},
             {"ab\tcd", E::InvalidChars, ""},         // only blanks are collapsed and allowed
             {"  Jörg  ", E::None, "Jörg"},
             {"Алёна", E::None, "Алёна"},
             {"田中さん", E::None, "田中さん"},
             {"<b>x</b>", E::InvalidChars, ""},       // no markup reaches the table
             {"ab\xff\xfe", E::InvalidChars, ""},     // not UTF-8
             {"Zoë  Ann  Lee", E::TooLong, ""},       // 11 after collapsing
             {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", E::InvalidChars, ""},  // two emoji: 4 UTF-16 units
             {"\xF0\x9F\x98\x80", E::TooShort, ""},                    // one emoji: 2 units
         }) {
        const auto result = PlayerNameValidator::Validate(raw);
        EXPECT_EQ(result.Error, error) << raw;
        EXPECT_EQ(result.IsValid, error == E::None) << raw;
        // The cleaned text is filled only for a valid name; every failing case expects it empty.
        EXPECT_EQ(result.Sanitized, sanitized) << raw;
    }
}

// Only a stored value of exactly 1 counts as shown; a missing key and a 2 both read as not shown.
TEST(LeaderboardTutorialFlag, ShownOnlyForTheStoredOne) {
    PrefsTest::TempDir dir;
    ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.Path()));
    LeaderboardTutorialFlag flag;
    EXPECT_FALSE(flag.Shown());
    Engine::PlayerPrefs::SetInt(LeaderboardTutorialFlag::Key, 2);
    EXPECT_FALSE(flag.Shown());
    Engine::PlayerPrefs::DeleteKey(LeaderboardTutorialFlag::Key);
    flag.MarkShown();
    EXPECT_TRUE(flag.Shown());
    // Closing and reopening the same directory makes the next read depend on what was stored, not
    // on what is held in memory.
    Engine::PlayerPrefs::Close();
    ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.Path()));
    EXPECT_TRUE(LeaderboardTutorialFlag().Shown()) << "flushed at once";
    // The prefs are static, so they are closed here while the temporary directory still exists and
    // do not stay open for the next test.
    Engine::PlayerPrefs::Close();
}
