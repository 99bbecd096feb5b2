// The economy through the launcher on one data folder, the game clock started where each run
// says (--start-time): saved profit boosts come back with the time they have left and are gone
// once the clock has passed their end; gems survive every run.
#include "support/LaunchSupport.h"
#include "app/Launcher.h"
#include "frame/save/Repository.h"
#include "frame/save/data/GameStateData.h"
#include "platform/data/Json.h"
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using Game::Runtime::Data::BoosterType;
using Game::Runtime::Data::GameStateData;
using Game::Runtime::Services::SaveLoad::Repository;

constexpr int64_t T0 = 1'900'000'000;


App::LaunchOptions At(const std::filesystem::path& dir, int64_t startTime, double seconds) {
    auto options = TestSupport::HeadlessOptions(dir, seconds, 3);
    options.StartTime = startTime;
    return options;
}

Engine::Json::Value Report() {
    auto report = Engine::Json::Parse(App::LastRunReport(), "run report");
    return report ? *report : Engine::Json::Value::object();
}

// Reads the save of `dir`, lets `edit` change it (when given) and stores it back.
GameStateData EditSave(const std::filesystem::path& dir, const std::function<void(GameStateData&)>& edit = {}) {
    GameStateData state;
    EXPECT_TRUE(Engine::PlayerPrefs::Open(dir.string()));
    Repository(state).LoadState();
    if (edit) {
        edit(state);
        Engine::PlayerPrefs::SetString(Repository::GAME_STATE_KEY, Repository::Serialize(state));
    }
    Engine::PlayerPrefs::Close();
    return state;
}

}  // namespace

// The same before and after January 2038, when a 32-bit clock would wrap.
TEST(EconomyScenario, SavedProfitBoostsRunOnTheGameClockAcrossRestarts) {
    for (const int64_t start : {T0, int64_t{4'102'444'800}}) {
        SCOPED_TRACE(start);
        const auto dir = TestSupport::FreshFolder("economy-boosters");
        ASSERT_EQ(App::Run(At(dir, start, 6.0)), 0);
        EXPECT_EQ(Report().value("boosters_started", -1), 0) << App::LastRunReport();
        EditSave(dir, [start](GameStateData& s) {
            s.Gems = 77;
            s.Boosters = std::vector<Game::Runtime::Data::BoosterData>{{BoosterType::X2Profit, start + 1000}};
        });

        // 100 s later on the clock: the boost comes back with its 900 s, less the run's 10 s.
        ASSERT_EQ(App::Run(At(dir, start + 100, 10.0)), 0);
        auto report = Report();
        ASSERT_TRUE(report["boosters"].contains("X2Profit")) << App::LastRunReport();
        EXPECT_NEAR(report["boosters"]["X2Profit"].get<int>(), 890, 2) << App::LastRunReport();
        EXPECT_EQ(report.value("gems", -1), 77);
        auto saved = EditSave(dir);
        ASSERT_TRUE(saved.Boosters && saved.Boosters->size() == 1);
        EXPECT_NEAR((*saved.Boosters)[0].BoosterEndTime, start + 1000, 1) << "the end stays where it was bought";

        // Past its end: nothing runs, the gems stay.
        ASSERT_EQ(App::Run(At(dir, start + 1001, 3.0)), 0);
        report = Report();
        EXPECT_TRUE(report["boosters"].empty()) << App::LastRunReport();
        EXPECT_EQ(report.value("boosters_started", -1), 0);
        EXPECT_EQ(report.value("gems", -1), 77);
    }
}
