// Green at level 3 (lines A to C open): at a junction with two open ways the train stops and the
// panel asks, one button per way with its first station and the passengers on board for it; a
// press sends the train that way. In idle driving the way is chosen without asking. The scripted
// player of --autoplay drives several lines and serves their stations. The direction switch turns
// a standing train round and it drives off the other way; a sync point passed is where the next
// start puts the train.
#include "support/LaunchSupport.h"
#include "quests/main/QuestManager.h"
#include "app/Launcher.h"
#include "app/ScriptedPlayer.h"
#include "frame/save/data/GameStateData.h"
#include "platform/input/Input.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "frame/save/SaveLoadManager.h"
#include "hud/direction/DirectionControl.h"
#include "world/sync/TrainSyncPositionTrigger.h"
#include "platform/physics/Physics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "stations/IStationMenu.h"
#include "stations/StationController.h"
#include "support/DrivingSceneFixture.h"
#include "support/LocalHttpServer.h"
#include "train/TrainAutoplay.h"
#include "train/TrainController.h"
#include "train/autopilot/IdleAutopilot.h"
#include "world/map/MapController.h"
#include "frame/types/StationID.h"
#include "platform/data/Record.h"
#include "platform/spline/SplineComputer.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/junction/TrainJunctionInteractor.h"
#include "train/junction/TrainJunctionChoice.h"
#include "train/mode/IGameModeSwitcher.h"
#include "train/stats/TrainStatsService.h"
#include "train/wagons/HeadWagonController.h"
#include "hud/GameplayScreen.h"
#include "hud/path/SelectPathButton.h"
#include "hud/path/SelectPathViewPanel.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace {

using Game::Runtime::Gameplay::Train::TrainController;
using Game::Runtime::Gameplay::Train::TrainWorldInteractor;
using Game::Runtime::UI::SelectPathButton;
using Game::Runtime::UI::SelectPathViewPanel;

class JunctionScenario : public SceneTest::DrivingScene {
protected:
    void StartFresh() {
        StartGame();
        train = &Get<TrainController>();
        panel = Get<Game::Runtime::UI::GameplayScreen>().GetChildUIElement<SelectPathViewPanel>();
    }
    void StartAtLevelThree() {
        DrivingScene::StartAtLevelThree();
        train = &Get<TrainController>();
        panel = Get<Game::Runtime::UI::GameplayScreen>().GetChildUIElement<SelectPathViewPanel>();
        ASSERT_NE(panel, nullptr);
    }
    Engine::SplineComputer* LocomotiveSpline() const { return train->Head().Follower()->Spline(); }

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
    // Without a main quest steering: a quest would hold the train at its target.
    Get<Game::Runtime::Gameplay::Quests::QuestManager>().Stop();
    auto& modes = Get<Game::Runtime::Gameplay::GameMode::IGameModeSwitcher>();
    modes.SwitchTo(Game::Runtime::Gameplay::GameMode::GameMode::Idle);
    ASSERT_TRUE(train->IsIdleMode());
    auto* junctionInteractor = train->Head().JunctionInteractor();
    ASSERT_NE(junctionInteractor, nullptr);
    // The autopilot offers a station's upgrade once the coins are there and holds the train while
    // the menu shows; the player here declines every offer, as one who only watches would.
    auto& menu = Get<Game::Runtime::Gameplay::Stations::IStationMenu>();
    bool asked = false;
    EXPECT_TRUE(RunUntil([&] {
        asked = asked || panel->IsShowing();
        if (menu.IsOpen()) menu.Hide();
        return junctionInteractor->SelectCount() >= 3;
    }, 400.0f));
    EXPECT_FALSE(asked) << "idle driving never opens the panel";
    EXPECT_TRUE(train->IsMoving() || !train->IsBlockedMoving());
}

// In idle driving the way at a junction heads for the autopilot's target. Line C leaves line A at
// one junction only: a target on C must send the train onto C there, and the Hospital, on A just
// past that junction and before C rejoins, must keep it on A.
struct TowardTarget {
    Game::Runtime::Data::StationID target;
    bool throughLineC;
};
class IdleWayScenario : public JunctionScenario, public testing::WithParamInterface<TowardTarget> {};

TEST_P(IdleWayScenario, TheWayAtAJunctionHeadsForTheAutopilotsTarget) {
    StartAtLevelThree();
    Get<Game::Runtime::Gameplay::Quests::QuestManager>().Stop();
    Get<Game::Runtime::Gameplay::GameMode::IGameModeSwitcher>().SwitchTo(Game::Runtime::Gameplay::GameMode::GameMode::Idle);
    ASSERT_TRUE(train->IsIdleMode());
    // No pass writes over the wish set below.
    Get<Game::Runtime::Gameplay::GameMode::IdleAutopilot>().Pause();
    auto* target = Get<Game::Runtime::Gameplay::World::MapController>().GetStationByID(GetParam().target);
    ASSERT_NE(target, nullptr);
    Get<TrainWorldInteractor>().SetIdleNavigationTarget(&target->transform());

    bool onLineC = false;
    const bool reached = RunUntil([&] {
        if (auto* spline = LocomotiveSpline(); spline && spline->gameObject().Name() == "Rail_C") onLineC = true;
        return target->IsTrainExists();
    }, 400.0f);
    EXPECT_TRUE(reached) << target->Name() << " was not reached";
    EXPECT_EQ(onLineC, GetParam().throughLineC) << target->Name();
}

INSTANTIATE_TEST_SUITE_P(Targets, IdleWayScenario,
                         testing::Values(TowardTarget{Game::Runtime::Data::StationID::Observatory, true},
                                         TowardTarget{Game::Runtime::Data::StationID::Hospital, false}),
                         [](const testing::TestParamInfo<TowardTarget>& info) {
                             return std::string(Engine::EnumName(info.param.target));
                         });

TEST_F(JunctionScenario, TheSwitchTurnsAStandingTrainRoundAndItDrivesOffTheOtherWay) {
    Engine::AnalyticsRecorder analytics;
    // Reported once the analytics back-end is active, as the boot makes it.
    Game::Runtime::Services::Analytics::GameAnalyticsService::Instance().OnGameStart(false);
    StartFresh();
    auto* control = Get<Game::Runtime::UI::GameplayScreen>().GetChildUIElement<Game::Runtime::UI::DirectionControl>();
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(control->IsReversedShown());
    // Drive to the first station and stop there.
    auto& interactor = Get<TrainWorldInteractor>();
    bool centred = false;
    auto subscription = interactor.TrainCenteredAtStationEvent.Subscribe([&](auto*) { centred = true; });
    Hold();
    ASSERT_TRUE(RunUntil([&] { return centred; }, 60.0f));
    Release();
    ASSERT_TRUE(RunUntil([&] { return !train->IsMoving(); }, 10.0f));
    const auto before = train->CurrentGetPathData();
    const double distance = train->DistanceTravelled();

    Tap(*control);
    EXPECT_TRUE(train->Head().Reverse());
    EXPECT_TRUE(control->IsReversedShown());
    ASSERT_EQ(analytics.Named("reverse_toggled").size(), 1u);
    EXPECT_EQ(analytics.Named("reverse_toggled")[0].Params.value("reverse", false), true);
    EXPECT_EQ(train->CurrentGetPathData().Direction, -before.Direction) << "the locomotive now runs the other way";

    Hold();
    Frames(6.0f, kDt);
    EXPECT_GT(train->DistanceTravelled() - distance, 20.0) << "the reversed train drives on";
    const auto after = train->CurrentGetPathData();
    if (after.Branch == before.Branch && after.Spline == before.Spline) {
        EXPECT_LT((after.Percent - before.Percent) * static_cast<float>(before.Direction), 0.0f) << "it went back along the rails";
    }
}

TEST_F(JunctionScenario, ASyncPointPassedIsWhereTheNextStartPutsTheTrain) {
    StartFresh();
    auto& provider = Get<Game::Runtime::Data::Providers::TrainStatsDataProvider>();
    ASSERT_FALSE(provider.GetTrainLocation().IsChangedLocationData) << "a new game has no recorded place";
    std::vector<Game::Runtime::Gameplay::Train::SyncPosition::TrainSyncPositionTrigger*> syncs;
    for (auto* object : Engine::SceneManager::FindObjectsOfType<Game::Runtime::Gameplay::Train::SyncPosition::TrainSyncPositionTrigger>())
        syncs.push_back(object);
    ASSERT_FALSE(syncs.empty());
    auto passed = [&] {
        for (auto* sync : syncs)
            if (sync->Passes() > 0) return true;
        return false;
    };
    // Held all the way, the train stops at no station: only the sync point records its place.
    Hold();
    ASSERT_TRUE(RunUntil(passed, 90.0f)) << "the train passed no sync point";
    const auto atSync = provider.GetTrainLocation();
    ASSERT_TRUE(atSync.IsChangedLocationData);
    EXPECT_EQ(atSync.BranchIndex, 0);
    Release();
    Frames(3.0f, kDt);
    // The scene's end saves the place recorded last (the train may have stopped at a station since).
    Get<Game::Runtime::Services::SaveLoad::SaveLoadManager>().ForceSave();
    const auto recorded = provider.GetTrainLocation();
    ASSERT_TRUE(FramesUntil([&] { return !Get<Game::Runtime::Services::SaveLoad::SaveLoadManager>().IsSaving(); }));
    Stored([&](const Engine::Json::Value& doc) { return doc.contains("TrainStats"); });
    Engine::SceneLoader::Load("Game");
    ASSERT_TRUE(FramesUntil(Playing));
    auto& again = Get<TrainController>();
    const auto restored = again.CurrentGetPathData();
    EXPECT_EQ(restored.Branch, recorded.BranchIndex);
    EXPECT_EQ(restored.Spline, recorded.SplineIndex);
    EXPECT_NEAR(restored.Percent, recorded.SplineProgress, 0.02f);
    EXPECT_EQ(restored.Direction, recorded.Direction);
}

// The internet watcher's ping answered: the game plays online (offline, its overlay would cover the
// game). A headless run plays offline unless it is let onto the network.
TestSupport::LocalHttpServer::Response NoContent(const TestSupport::LocalHttpServer::Request&) {
    return TestSupport::LocalHttpServer::Response{204, {}, "", 0};
}

// A folder for an autoplay run: a save of Green at level three by a player who has driven by hand
// past the idle-mode lesson too (so the lines are driven by hand), changed by `edit`, and the
// internet watcher pointed at `ping`.
bool WriteHandDrivenGreen(const std::filesystem::path& dir, const TestSupport::LocalHttpServer& ping,
                          const std::function<void(std::string&)>& edit = {}) {
    std::filesystem::create_directories(dir);
    Engine::Json::Value settings;
    settings["Connectivity"]["PingUrl"] = ping.Url("/generate_204");
    std::ofstream(dir / "services.json") << settings.dump();
    if (!Engine::PlayerPrefs::Open(dir.string())) return false;
    std::string save = SceneTest::DrivingScene::GreenAtLevelThree();
    const std::string last = "\"ShowLocationMenuWindowStep\"";
    save.insert(save.find(last) + last.size(), ",\"IdleModeTutorialStep\"");
    if (edit) edit(save);
    Engine::PlayerPrefs::SetString(Game::Runtime::Services::SaveLoad::Repository::GAME_STATE_KEY, save);
    Engine::PlayerPrefs::Close();
    return true;
}

// The launcher's scripted player on a save of Green at level 3 drives more than one line and
// serves the stations of lines B and C.
TEST(JunctionAutoplayScenario, TheScriptedPlayerDrivesSeveralLinesAndStopsAtTheirStations) {
    const auto dir = TestSupport::FreshFolder("scenario-lines");
    TestSupport::LocalHttpServer ping{NoContent};
    ASSERT_TRUE(WriteHandDrivenGreen(dir, ping));

    auto options = TestSupport::HeadlessOptions(dir, 900.0);
    options.Autoplay = true;
    options.Network = true;  // the local ping answers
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

// Line E's spur toward the exit ends at a buffer while the exit is closed. A train driven into it
// stands against the buffer with its speed up; the scripted player, like a person, turns it round
// with the direction switch and drives on (it stood there for the rest of the run before).
TEST(JunctionAutoplayScenario, ATrainAgainstTheClosedExitsBufferIsTurnedRoundAndDrivesOn) {
    const auto dir = TestSupport::FreshFolder("scenario-exit-buffer");
    TestSupport::LocalHttpServer ping{NoContent};
    // Green at level 5 (lines A to E open, the exit still closed), the train on the exit spur
    // (line E's third rail) heading for the buffer.
    ASSERT_TRUE(WriteHandDrivenGreen(dir, ping, [](std::string& save) {
        save.replace(save.find("\"LocationLevel\":3"), 17, "\"LocationLevel\":5");
        save.insert(save.find("\"Locations\""), R"("TrainStats":{"Green":{"LocationBranchIndex":4,"LocationSplineIndex":2,)"
                                                R"("LocationSplineProgress":0.8,"LocationTrainDirection":1,"IsChangedLocationData":true,)"
                                                R"("SpeedLevel":1,"IncomeLevel":1,"CapacityLevel":1,"FuelLevel":1}},)");
    }));

    auto options = TestSupport::HeadlessOptions(dir, 60.0);
    options.Autoplay = true;
    options.Network = true;  // the local ping answers
    ASSERT_EQ(App::Run(options), 0);
    auto report = Engine::Json::Parse(App::LastRunReport(), "run report");
    ASSERT_TRUE(report);
    // The spur's last stretch is a few tens of metres: a train that stayed at the buffer covered no more.
    EXPECT_GT((*report)["train_distance_m"].get<double>(), 150.0) << App::LastRunReport();
    std::filesystem::remove_all(dir);
}

}  // namespace
