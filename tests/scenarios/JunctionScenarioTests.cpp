// Green at level 3 (lines A to C open): at a junction with two open ways the train stops and the
// panel asks, one button per way with its first station and the passengers on board for it; a
// press sends the train that way. In idle driving the way is chosen without asking. The scripted
// player of --autoplay drives several lines and serves their stations.
#include "app/Launcher.h"
#include "app/ScriptedPlayer.h"
#include "frame/save/data/GameStateData.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "stations/StationController.h"
#include "support/GameSceneFixture.h"
#include "train/TrainAutoplay.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/junction/TrainJunctionInteractor.h"
#include "train/junction/TrainJunctionChoice.h"
#include "train/mode/IGameModeSwitcher.h"
#include "train/stats/TrainStatsService.h"
#include "train/wagons/HeadWagonController.h"
#include "ui/hud/GameplayScreen.h"
#include "ui/hud/path/SelectPathButton.h"
#include "ui/hud/path/SelectPathViewPanel.h"

#include <filesystem>
#include <unistd.h>

namespace {

using Game::Runtime::Gameplay::Train::TrainController;
using Game::Runtime::Gameplay::Train::TrainWorldInteractor;
using Game::Runtime::UI::SelectPathButton;
using Game::Runtime::UI::SelectPathViewPanel;

// Green with its first three lines open and their stations bought.
std::string GreenAtLevelThree() {
    std::string stations;
    for (const char* name : {"Airport", "Police", "Hospital", "Pizzeria", "Stadium", "Observatory", "PowerPlant"}) {
        if (!stations.empty()) stations += ",";
        stations += std::string("\"") + name + R"(":{"IsOpened":true,"Progression":{"Level":1,"StartTime":0}})";
    }
    return R"({"GameStateData":{"Version":6,"CurrentLocation":"Green","Locations":{"Green":{"LocationLevel":3,"Stations":{)" +
           stations + "}}}}}";
}

class JunctionScenario : public SceneTest::GameScene {
protected:
    void SetUp() override {
        SceneTest::GameScene::SetUp();
        // The switches see the train through their trigger volumes; the panel takes real taps.
        Engine::Physics::Install();
        Engine::Ui::UiSystem::Install();
    }
    void StartAtLevelThree() {
        Engine::PlayerPrefs::SetString(Repository::GAME_STATE_KEY, GreenAtLevelThree());
        StartGame();
        train = &Get<TrainController>();
        panel = Get<Game::Runtime::UI::GameplayScreen>().GetChildUIElement<SelectPathViewPanel>();
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override {
        Engine::Input::SetFrame({});
        SceneTest::GameScene::TearDown();
        Engine::Physics::Uninstall();
        Engine::Ui::UiSystem::Uninstall();
    }
    // A finger held on the world, away from the HUD.
    void Hold() {
        Engine::Input::SetFrame({{0, kWorld, {0.0f, 0.0f}, Engine::TouchPhase::Began}});
        Engine::FrameLoop::RunFrame(kDt);
        Engine::Input::SetFrame({{0, kWorld, {0.0f, 0.0f}, Engine::TouchPhase::Stationary}});
    }
    void Release() {
        Engine::Input::SetFrame({{0, kWorld, {0.0f, 0.0f}, Engine::TouchPhase::Ended}});
        Engine::FrameLoop::RunFrame(kDt);
        Engine::Input::SetFrame({});
    }
    void Tap(const Engine::Component& element) {
        const glm::vec4 r = element.gameObject().GetComponent<Engine::Ui::RectTransform>()->ScreenRect();
        const glm::vec2 at{r.x + r.z * 0.5f, r.y + r.w * 0.5f};
        Engine::Input::SetFrame({{0, at, {0.0f, 0.0f}, Engine::TouchPhase::Began}});
        Engine::FrameLoop::RunFrame(kDt);
        Engine::Input::SetFrame({{0, at, {0.0f, 0.0f}, Engine::TouchPhase::Ended}});
        Engine::FrameLoop::RunFrame(kDt);
        Engine::Input::SetFrame({});
    }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0.0f; t < seconds && !done(); t += kDt) Engine::FrameLoop::RunFrame(kDt);
        return done();
    }
    Engine::SplineComputer* LocomotiveSpline() const { return train->Head().Follower()->Spline(); }

    static constexpr float kDt = 1.0f / 30.0f;
    static constexpr glm::vec2 kWorld{40.0f, 160.0f};
    TrainController* train = nullptr;
    SelectPathViewPanel* panel = nullptr;
};

TEST_F(JunctionScenario, ThePanelAsksWithEachWaysStationAndAPressSendsTheTrainThatWay) {
    StartAtLevelThree();
    Hold();
    ASSERT_TRUE(RunUntil([&] { return panel->IsShowing(); }, 120.0f)) << "no junction asked";
    ASSERT_EQ(panel->Buttons().size(), 2u);

    // The train waits for the answer, even under the held finger.
    Frames(2.0f, kDt);
    EXPECT_FALSE(train->IsMoving());
    EXPECT_TRUE(panel->IsShowing());

    auto& ledger = Get<Game::Runtime::Gameplay::Train::Stats::TrainStatsService>();
    for (auto* button : panel->Buttons()) {
        const auto& data = button->Data();
        ASSERT_NE(data.Station, nullptr) << "each way of Green's first junction has a station";
        EXPECT_EQ(data.InStationCount, ledger.GetUnitsForStation(data.Station->ID())) << data.Station->Name();
        EXPECT_EQ(button->_inCounter->GetText(), std::to_string(data.InStationCount));
        EXPECT_NE(button->_nextStationName->GetText().find(Game::Runtime::Gameplay::Train::TrainJunctionChoice::StationDisplayName(*data.Station)), std::string::npos);
    }

    // Pick the way that leaves line A.
    auto* junction = panel->Buttons()[0]->Data().Bridge.path;
    ASSERT_NE(junction, nullptr);
    SelectPathButton* off = nullptr;
    for (auto* button : panel->Buttons())
        if (button->Data().Bridge.to != junction->exit) off = button;
    ASSERT_NE(off, nullptr);
    Engine::SplineComputer* chosen = junction->GetSpline(off->Data().Bridge.to);
    Release();
    Tap(*off);
    EXPECT_FALSE(panel->IsShowing());
    Hold();
    EXPECT_TRUE(RunUntil([&] { return LocomotiveSpline() == chosen; }, 20.0f)) << "the train did not take the way pressed";
    EXPECT_GE(train->LinesDriven().size(), 2u);
}

TEST_F(JunctionScenario, InIdleDrivingTheWayIsChosenWithoutAsking) {
    StartAtLevelThree();
    auto& modes = Get<Game::Runtime::Gameplay::GameMode::IGameModeSwitcher>();
    modes.SwitchTo(Game::Runtime::Gameplay::GameMode::GameMode::Idle);
    ASSERT_TRUE(train->IsIdleMode());
    auto* junctionInteractor = train->Head().JunctionInteractor();
    ASSERT_NE(junctionInteractor, nullptr);
    bool asked = false;
    EXPECT_TRUE(RunUntil([&] {
        asked = asked || panel->IsShowing();
        return junctionInteractor->SelectCount() >= 3;
    }, 400.0f));
    EXPECT_FALSE(asked) << "idle driving never opens the panel";
    EXPECT_TRUE(train->IsMoving() || !train->IsBlockedMoving());
}

// The launcher's scripted player on a save of Green at level 3 drives more than one line and
// serves the stations of lines B and C.
TEST(JunctionAutoplayScenario, TheScriptedPlayerDrivesSeveralLinesAndStopsAtTheirStations) {
    const auto dir = std::filesystem::temp_directory_path() / ("railtrip-scenario-lines-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.string()));
    Engine::PlayerPrefs::SetString(Game::Runtime::Services::SaveLoad::Repository::GAME_STATE_KEY, GreenAtLevelThree());
    Engine::PlayerPrefs::Close();

    App::LaunchOptions options;
    options.Headless = true;
    options.Seconds = 900.0;
    options.FixedDt = 0.05f;
    options.Seed = 7;
    options.HasSeed = true;
    options.DataDir = dir.string();
    options.LogLevel = "error";
    options.Autoplay = true;
    ASSERT_EQ(App::Run(options), 0);
    auto report = Engine::Json::Parse(App::LastRunReport(), "run report");
    ASSERT_TRUE(report);
    ASSERT_TRUE((*report)["lines_driven"].is_array()) << App::LastRunReport();
    EXPECT_GE((*report)["lines_driven"].size(), 2u) << App::LastRunReport();

    Game::Runtime::Data::GameStateData state;
    ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.string()));
    Game::Runtime::Services::SaveLoad::Repository(state).LoadState();
    Engine::PlayerPrefs::Close();
    int64_t onBAndC = 0;
    const auto* green = state.Locations ? state.Locations->TryGet("Green") : nullptr;
    ASSERT_TRUE(green && green->Stations);
    for (const char* name : {"Pizzeria", "Stadium", "Observatory", "PowerPlant"})
        if (const auto* station = green->Stations->TryGet(name)) onBAndC += station->DeliveredPassengers;
    EXPECT_GT(onBAndC, 0) << "no passenger got off on line B or C";
    std::filesystem::remove_all(dir);
}

}  // namespace
