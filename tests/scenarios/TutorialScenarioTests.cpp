// The tutorial of a new game through the launcher, as a player meets it: the scripted player
// follows the overlay through the main steps; a run stopped in the middle starts the next one
// at the step it was on.
#include "support/LaunchSupport.h"
#include "app/Launcher.h"
#include "frame/save/Repository.h"
#include "frame/save/data/GameStateData.h"
#include "platform/data/Json.h"
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {


App::LaunchOptions Autoplay(const std::filesystem::path& dir, double seconds) {
    auto options = TestSupport::HeadlessOptions(dir, seconds);
    options.Autoplay = true;
    return options;
}

Engine::Json::Value RunReport() {
    auto report = Engine::Json::Parse(App::LastRunReport(), "run report");
    return report ? *report : Engine::Json::Value::object();
}

std::vector<std::string> CompletedTutorials(const std::filesystem::path& dir) {
    Game::Runtime::Data::GameStateData state;
    if (!Engine::PlayerPrefs::Open(dir.string())) return {};
    Game::Runtime::Services::SaveLoad::Repository(state).LoadState();
    Engine::PlayerPrefs::Close();
    return state.CompletedTutorials ? *state.CompletedTutorials : std::vector<std::string>{};
}

// The steps the analytics log says were started, in order.
std::vector<std::string> StartedSteps(const std::filesystem::path& dir) {
    std::vector<std::string> steps;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (entry.path().extension() != ".jsonl") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (line.find("tutorial_started") == std::string::npos) continue;
            auto event = Engine::Json::Parse(line, "analytics line");
            if (!event) continue;
            const auto& params = (*event)["params"];
            if (params.is_object() && params.contains("step")) steps.push_back(params["step"].get<std::string>());
        }
    }
    return steps;
}

}  // namespace

TEST(TutorialScenario, TheScriptedPlayerFollowsTheMainTutorialToItsEnd) {
    const auto dir = TestSupport::FreshFolder("tutorial-complete");
    ASSERT_EQ(App::Run(Autoplay(dir, 1200.0)), 0);
    const auto report = RunReport();
    EXPECT_TRUE(report.value("tutorial_done", false)) << App::LastRunReport();
    const auto done = CompletedTutorials(dir);
    const std::vector<std::string> mainSteps{"ShowControlTrainStep", "StopTrainAtFirstStationStep",
                                             "BoardingPassengersStep", "TrainUseUpgradeStationStep"};
    ASSERT_GE(done.size(), mainSteps.size());
    EXPECT_EQ(std::vector<std::string>(done.begin(), done.begin() + 4), mainSteps) << "in the order they were done";
    // The seats were bought at the depot that step 4 revealed.
    EXPECT_GE(report.value("capacity_level", 0), 2);
    std::filesystem::remove_all(dir);
}

TEST(TutorialScenario, ARunStoppedMidTutorialGoesOnAtTheStepItWasOn) {
    const auto dir = TestSupport::FreshFolder("tutorial-resume");
    ASSERT_EQ(App::Run(Autoplay(dir, 25.0)), 0);
    EXPECT_FALSE(RunReport().value("tutorial_done", true));
    const auto first = CompletedTutorials(dir);
    ASSERT_FALSE(first.empty()) << "the first run got past the first step";
    ASSERT_LT(first.size(), 4u) << "and stopped before the seats upgrade";
    const size_t startedBefore = StartedSteps(dir).size();

    ASSERT_EQ(App::Run(Autoplay(dir, 25.0)), 0);
    const auto started = StartedSteps(dir);
    ASSERT_GT(started.size(), startedBefore);
    // The second run's first step is the one after the last completed; nothing done is shown again.
    const std::vector<std::string> names{"01_show_control_train", "02_stop_train_at_first_station",
                                         "03_boarding_passengers", "04_train_seats_upgrade"};
    EXPECT_EQ(started[startedBefore], names[first.size()]) << "resumed at the step it was on";
    const auto second = CompletedTutorials(dir);
    EXPECT_EQ(std::vector<std::string>(second.begin(), second.begin() + static_cast<long>(first.size())), first);
    std::filesystem::remove_all(dir);
}
