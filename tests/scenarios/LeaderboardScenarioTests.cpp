// The leaderboard in the whole game, booted through the launcher as a player would: the event
// opens with the second location, station visits score into the save, and an event found ended
// at the next start hands over to the next one of the cycle with the result kept.
#include "support/LaunchSupport.h"
#include "app/Launcher.h"
#include "frame/save/Repository.h"
#include "frame/save/data/GameStateData.h"
#include "platform/core/Clock.h"
#include "platform/data/Json.h"
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

namespace {

using Game::Runtime::Data::GameStateData;
using Game::Runtime::Services::SaveLoad::Repository;


// The game clock of every run starts at a given time, as if the app opened then.
constexpr int64_t T0 = 1'800'000'000;

App::LaunchOptions Headless(const std::filesystem::path& dir, double seconds, int64_t startTime) {
    auto options = TestSupport::HeadlessOptions(dir, seconds, 11);
    options.StartTime = startTime;
    return options;
}

// Reads the save in `dir`, lets `edit` change it, and writes it back when it did.
GameStateData EditSave(const std::filesystem::path& dir, const std::function<bool(GameStateData&)>& edit = {}) {
    GameStateData state;
    if (!Engine::PlayerPrefs::Open(dir.string())) return state;
    Repository(state).LoadState();
    if (edit && edit(state)) {
        Engine::PlayerPrefs::SetString(Repository::GAME_STATE_KEY, Repository::Serialize(state));
        Engine::PlayerPrefs::Save();
    }
    Engine::PlayerPrefs::Close();
    return state;
}

Engine::Json::Value Report() {
    auto report = Engine::Json::Parse(App::LastRunReport(), "run report");
    return report ? *report : Engine::Json::Value::object();
}

}  // namespace

TEST(LeaderboardScenario, EventOpensScoresAndHandsOverAcrossAClosedApp) {
    const auto dir = TestSupport::FreshFolder("scenario-leaderboard");

    // Green alone: no event yet.
    ASSERT_EQ(App::Run(Headless(dir, 5.0, T0)), 0);
    EXPECT_TRUE(Report()["leaderboard"].is_null() || Report()["leaderboard"]["event"].is_null()) << App::LastRunReport();

    // Into Desert: the event opens, and the autoplay's station visits score.
    auto toDesert = Headless(dir, 400.0, T0 + 100);
    toDesert.Autoplay = true;
    toDesert.DebugLeave = 1;
    ASSERT_EQ(App::Run(toDesert), 0);
    auto saved = EditSave(dir);
    ASSERT_TRUE(saved.LeaderboardEventData) << App::LastRunReport();
    const auto first = *saved.LeaderboardEventData;
    EXPECT_EQ(first.EventId.value_or(""), "FirstToTheStation");
    EXPECT_GE(first.StartTime, T0 + 100);
    EXPECT_LE(first.StartTime, T0 + 500);
    EXPECT_GT(first.Score, 0) << "station visits in Desert add to the saved score: " << App::LastRunReport();
    ASSERT_TRUE(saved.PlayerName);
    EXPECT_FALSE(saved.PlayerName->empty());
    EXPECT_EQ(Report()["leaderboard"]["score"], first.Score);

    // A restart an hour later, within the event, resumes it with its score.
    ASSERT_EQ(App::Run(Headless(dir, 5.0, T0 + 3600)), 0);
    saved = EditSave(dir);
    EXPECT_EQ(saved.LeaderboardEventData->EventId.value_or(""), "FirstToTheStation");
    EXPECT_EQ(saved.LeaderboardEventData->StartTime, first.StartTime);
    EXPECT_GE(saved.LeaderboardEventData->Score, first.Score);
    const int32_t score = std::max(saved.LeaderboardEventData->Score, 10);

    // Should the autoplay have scored less than the entry threshold, the save is raised to it,
    // so that the ended event leaves a result.
    EditSave(dir, [score](GameStateData& state) {
        if (state.LeaderboardEventData->Score == score) return false;
        state.LeaderboardEventData->Score = score;
        return true;
    });

    // The app opens again 49 hours later: the event's 48 hours ran out while it was closed.
    const int64_t reopened = T0 + 49 * 3600;
    ASSERT_EQ(App::Run(Headless(dir, 5.0, reopened)), 0);
    saved = EditSave(dir);
    ASSERT_TRUE(saved.LeaderboardEventData);
    const auto& next = *saved.LeaderboardEventData;
    EXPECT_EQ(next.EventId.value_or(""), "TicketRush") << "the next event of the cycle";
    EXPECT_GE(next.StartTime, reopened);
    EXPECT_LE(next.StartTime, reopened + 10);
    // Nothing carries over; the train may score its first stop of the new event at once.
    EXPECT_LT(next.Score, score);
    ASSERT_TRUE(next.PendingReward) << "the ended event's result waits to be collected";
    EXPECT_EQ(next.PendingReward->EventId.value_or(""), "FirstToTheStation");
    EXPECT_EQ(next.PendingReward->Score, score);
    EXPECT_GE(next.PendingReward->Place, 1);
    EXPECT_LE(next.PendingReward->Place, 20);
    EXPECT_EQ(Report()["leaderboard"]["event"], "TicketRush");
    if (!HasFailure()) std::filesystem::remove_all(dir);  // a failed run's folder stays to look at
}
