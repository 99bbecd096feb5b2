// Returns to the game through the launcher on one data folder, the game clock started where each
// run says (--start-time), the scripted player collecting what the offline-earnings window offers:
// three hours away pay two hours' worth, ten minutes pay ten minutes' worth, two minutes nothing;
// and from a finished location the scripted player travels on through the locations map.
#include "support/LaunchSupport.h"
#include "app/Launcher.h"
#include "flow/offline/OfflineEarningsSystem.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

using Game::Runtime::Systems::OfflineEarningsSystem;

constexpr int64_t T0 = 1'900'000'000;
constexpr double RunSeconds = 8.0;

App::LaunchOptions At(const std::filesystem::path& dir, int64_t startTime) {
    auto options = TestSupport::HeadlessOptions(dir, RunSeconds, 11);
    options.Autoplay = true;
    options.StartTime = startTime;
    return options;
}

Engine::Json::Value Report() {
    auto report = Engine::Json::Parse(App::LastRunReport(), "run report");
    return report ? *report : Engine::Json::Value::object();
}

TEST(FlowRunScenario, AReturnIsPaidForTheTimeAwayUpToTwoHours) {
    const auto dir = TestSupport::FreshFolder("flow-offline");

    ASSERT_EQ(App::Run(At(dir, T0)), 0);
    EXPECT_EQ(Report().value("offline_earned", -1), 0) << "a new game was never away: " << App::LastRunReport();

    // Three hours later: counted as two, which pay three average upgrade prices.
    int64_t start = T0 + 3 * 3600;
    ASSERT_EQ(App::Run(At(dir, start)), 0);
    auto report = Report();
    const int64_t twoHours = report.value("offline_earned", int64_t{-1});
    ASSERT_GT(twoHours, 0) << App::LastRunReport();
    ASSERT_EQ(twoHours % 3, 0) << "three whole average prices";
    const int32_t average = static_cast<int32_t>(twoHours / 3);
    const auto levels = [](const Engine::Json::Value& r) {
        return std::to_string(r.value("speed_level", 0)) + "/" + std::to_string(r.value("income_level", 0)) + "/" +
               std::to_string(r.value("capacity_level", 0));
    };
    const std::string levelsThen = levels(report);

    // Ten minutes after that run's end: ten minutes' worth (the last save of a run stamps its end).
    start += static_cast<int64_t>(RunSeconds) + 600;
    ASSERT_EQ(App::Run(At(dir, start)), 0);
    report = Report();
    ASSERT_EQ(levels(report), levelsThen) << "the average price is the same as before";
    const int64_t tenMinutes = report.value("offline_earned", int64_t{-1});
    EXPECT_GE(tenMinutes, OfflineEarningsSystem::Reward(590, average)) << App::LastRunReport();
    EXPECT_LE(tenMinutes, OfflineEarningsSystem::Reward(610, average)) << App::LastRunReport();

    // Two minutes after that: nothing.
    start += static_cast<int64_t>(RunSeconds) + 120;
    ASSERT_EQ(App::Run(At(dir, start)), 0);
    EXPECT_EQ(Report().value("offline_earned", -1), 0) << App::LastRunReport();
    std::filesystem::remove_all(dir);
}

// A device clock moved forward and back again: the first jump is paid (the game cannot tell it from
// a real absence), the way back is said once in the log, and jumping forward again pays nothing,
// since the game has already seen that time. Only the real absence since then counts.
TEST(FlowRunScenario, ClockJumpsForwardAndBackPayTheAbsenceOnce) {
    const auto dir = TestSupport::FreshFolder("flow-clock-jumps");
    ASSERT_EQ(App::Run(At(dir, T0)), 0);

    const int64_t jump = 3 * 3600;
    ASSERT_EQ(App::Run(At(dir, T0 + jump)), 0);
    EXPECT_GT(Report().value("offline_earned", int64_t{0}), 0) << App::LastRunReport();

    for (int round = 0; round < 2; ++round) {
        // Back to the real time (a few minutes after the first run), then forward again.
        const int64_t real = T0 + (round + 1) * 300;
        {
            Engine::LogCapture log;
            ASSERT_EQ(App::Run(At(dir, real)), 0);
            EXPECT_EQ(Report().value("offline_earned", int64_t{-1}), 0) << App::LastRunReport();
            EXPECT_EQ(log.CountContaining("The device clock went back"), 1u) << round;
        }
        ASSERT_EQ(App::Run(At(dir, T0 + jump + (round + 1) * 60)), 0);
        EXPECT_EQ(Report().value("offline_earned", int64_t{-1}), 0) << "round " << round << ": " << App::LastRunReport();
    }
    std::filesystem::remove_all(dir);
}

TEST(FlowRunScenario, TheScriptedPlayerMovesOnFromAFinishedLocationAndTheNextRunStartsThere) {
    const auto dir = TestSupport::FreshFolder("flow-move");
    std::filesystem::create_directories(dir);
    // Green with its last level reached.
    ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.string()));
    Engine::PlayerPrefs::SetString("GameState",
                                   R"({"GameStateData":{"Version":6,"CurrentLocation":"Green","CompletedTutorials":["ShowControlTrainStep",)"
                                   R"("StopTrainAtFirstStationStep","BoardingPassengersStep","TrainUseUpgradeStationStep",)"
                                   R"("PlayerSelectPathOnCrossroadsStep","ShowLocationMenuWindowStep"],)"
                                   R"("Locations":{"Green":{"LocationLevel":6,"Stations":{}}}}})");
    Engine::PlayerPrefs::Close();

    auto options = At(dir, T0);
    options.Seconds = 40.0;
    ASSERT_EQ(App::Run(options), 0);
    auto report = Report();
    EXPECT_EQ(report.value("location", std::string()), "Desert") << App::LastRunReport();
    EXPECT_EQ(report.value("locations_entered", -1), 1);

    // The next start is in Desert, with Green's progress kept.
    options.StartTime = T0 + 100;
    options.Seconds = 8.0;
    ASSERT_EQ(App::Run(options), 0);
    report = Report();
    EXPECT_EQ(report.value("location", std::string()), "Desert") << App::LastRunReport();
    EXPECT_EQ(report.value("locations_entered", -1), 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
