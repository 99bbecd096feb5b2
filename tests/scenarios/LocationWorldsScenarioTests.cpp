// Every location plays: a new game leaves Green for the location, and the scripted player then
// drives there on the same folder, stopping, delivering and earning, without an error line.
#include "support/LaunchSupport.h"
#include "app/Launcher.h"
#include "frame/types/LocationID.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

using Game::Runtime::Data::LocationID;

App::LaunchOptions Headless(const std::filesystem::path& dir, double seconds) {
    auto options = TestSupport::HeadlessOptions(dir, seconds);
    return options;
}

class LocationWorldsScenario : public testing::TestWithParam<int> {};

TEST_P(LocationWorldsScenario, TheScriptedPlayerDeliversAndEarnsThere) {
    const int index = GetParam();
    const std::string name = Engine::EnumName(static_cast<LocationID>(index));
    const auto dir = TestSupport::FreshFolder("scenario-world-" + std::to_string(index));
    Engine::LogCapture log;

    auto leave = Headless(dir, 20.0);
    leave.DebugLeave = index;
    ASSERT_EQ(App::Run(leave), 0);

    auto play = Headless(dir, 150.0);
    play.Autoplay = true;
    ASSERT_EQ(App::Run(play), 0);
    auto report = Engine::Json::Parse(App::LastRunReport(), "run report");
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->value("location", std::string()), name) << App::LastRunReport();
    // A train whose doors miss the platforms, or that never reaches its stations, delivers a
    // handful at most in this time; a working location delivers dozens.
    EXPECT_GE(report->value("passengers_delivered", int64_t{0}), 15) << App::LastRunReport();
    EXPECT_GT(report->value("coins", int64_t{0}), 0) << App::LastRunReport();
    EXPECT_GT(report->value("train_distance_m", 0.0), 1000.0) << App::LastRunReport();
    for (const auto& entry : log.Entries())
        EXPECT_NE(entry.Level, Engine::LogLevel::Error) << entry.Text;
    // Both worlds took the walkers' mesh they ship with instead of building it at load.
    EXPECT_EQ(log.CountContaining("[NavMesh] No baked mesh"), 0u);
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(EveryLocation, LocationWorldsScenario, testing::Range(0, Game::Runtime::Data::LocationCount),
                         [](const testing::TestParamInfo<int>& info) {
                             return Engine::EnumName(static_cast<LocationID>(info.param));
                         });

}  // namespace
