// Showing a quest's target in Green at level 3: the camera flies to the place with input, the
// player timers and the train held, comes back, and the guidance then leads to the place. The
// search buttons of build tasks find a resource's origin; train-stat quests flash their upgrade
// button or fly to the depot. Quest-action framings aim ahead of their point, and every flight or
// framing cut short by the end of the scene leaves nothing running.
#include "frame/config/MainConfig.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSettings.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "quests/navigation/QuestShowInfoProvider.h"
#include "shared/input/InputHandler.h"
#include "shared/time/PlayerTimeService.h"
#include "stations/StationController.h"
#include "support/DrivingSceneFixture.h"
#include "train/TrainController.h"
#include "train/navigation/TrainNavigator.h"
#include "train/stats/TrainStatsService.h"
#include "stations/units/IUnit.h"
#include "hud/windows/progress/ProgressHud.h"
#include "hud/windows/progress/UpgradeStatsButton.h"
#include "hud/windows/progress/UpgradeStatsView.h"
#include "hud/GameplayScreen.h"
#include "quests/ui/GameQuestPanel.h"
#include "quests/ui/MainQuestScreenViewContainer.h"
#include "quests/ui/MainQuestViewItem.h"
#include "stations/ui/ProgressionView.h"
#include "platform/ui/Button.h"
#include "world/camera/VirtualCameraController.h"
#include "world/map/MapController.h"

namespace {

using Game::Runtime::Data::BranchType;
using Game::Runtime::Data::ResourceType;
using Game::Runtime::Gameplay::Quests::QuestShowInfoProvider;
using Game::Runtime::Gameplay::Stations::StationController;
using Game::Runtime::Gameplay::Train::TrainController;
using Game::Runtime::Gameplay::Train::TrainNavigator;
using Game::Runtime::Gameplay::World::VirtualCameraController;

class QuestTargetScenario : public SceneTest::DrivingScene {
protected:
    void Start() {
        StartAtLevelThree();
        info = &Get<QuestShowInfoProvider>();
        camera = &Get<VirtualCameraController>();
        train = &Get<TrainController>();
        input = &Get<Game::Inputs::InputHandler>();
    }
    StationController* FirstStationOf(BranchType type) {
        auto stations = Get<Game::Runtime::Gameplay::World::MapController>().GetPathManager().GetStationsByBranch(type);
        return stations.empty() ? nullptr : stations.front();
    }
    bool PointCameraLive() const {
        auto* point = camera->CurrentLocationPointCamera();
        return point && point->Priority == 10 && camera->_followCamera->Priority == 0;
    }
    const Game::Runtime::Data::Configs::CameraConfig& Config() { return Get<Game::Runtime::Data::Configs::MainConfig>().Camera; }

    QuestShowInfoProvider* info = nullptr;
    VirtualCameraController* camera = nullptr;
    TrainController* train = nullptr;
    Game::Inputs::InputHandler* input = nullptr;
};

TEST_F(QuestTargetScenario, AFlightToTheTargetHoldsThePlayerAndThenGuidesThere) {
    Start();
    StationController* target = FirstStationOf(BranchType::C);
    ASSERT_NE(target, nullptr);
    auto& navigator = Get<TrainNavigator>();
    std::vector<Game::Runtime::Gameplay::World::Node*> way;
    auto shown = navigator.OnShowNavigationPath.Subscribe([&](const auto& w) { way = w; });
    auto& timers = Get<Game::Runtime::Services::PlayerTime::PlayerTimeService>();

    info->ShowMapPoint(target->transform());
    EXPECT_TRUE(info->IsShowPointOnLocation());
    EXPECT_FALSE(input->Enabled());
    EXPECT_TRUE(train->IsBlockedMoving());
    EXPECT_TRUE(timers.IsPaused());
    ASSERT_TRUE(RunUntil([&] { return PointCameraLive(); }, 0.5f)) << "the point camera never went live";
    EXPECT_LT(glm::distance(camera->CurrentLocationPointCamera()->Follow()->Position(), target->transform().Position()), 0.01f);
    // Shadows reach as far as the point camera's preset while it films.
    Frames(Config().ChangeShadowDistTime + 0.1f, kDt);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::Current().ShadowDistance, Config().TutorialCamera.ShadowDistance);
    EXPECT_TRUE(way.empty()) << "guidance starts only after the flight";

    // Back on the train; the guidance toward the target follows.
    ASSERT_TRUE(RunUntil([&] { return !info->IsShowPointOnLocation(); }, 15.0f));
    EXPECT_EQ(camera->_followCamera->Priority, 10);
    EXPECT_TRUE(input->Enabled());
    EXPECT_FALSE(train->IsBlockedMoving());
    EXPECT_FALSE(timers.IsPaused());
    EXPECT_TRUE(navigator.IsActiveNavigation());
    ASSERT_GE(way.size(), 2u);
    StationController* last = nullptr;
    EXPECT_TRUE(way.back()->TryGetComponent(last) && last == target);
    Frames(Config().ChangeShadowDistTime + 0.1f, kDt);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::Current().ShadowDistance, Config().FollowCamera.ShadowDistance);
    EXPECT_EQ(info->FlightsStarted(), 1);
}

TEST_F(QuestTargetScenario, StationAndStatShowsNeedTheInputAndAKnownTarget) {
    Start();
    // A station that is not on this map shows nothing.
    info->ShowStationOnMap(Game::Runtime::Data::StationID::Mosque);
    EXPECT_FALSE(info->IsShowPointOnLocation());
    EXPECT_EQ(info->FlightsStarted(), 0);

    // With the input off the station and stat shows do nothing, the map point still flies.
    input->Disable();
    info->ShowStationOnMap(FirstStationOf(BranchType::B)->StationID());
    info->ShowUpgradeStatsMenuItem(Game::Runtime::Data::UpgradeStatsType::Speed);
    EXPECT_EQ(info->FlightsStarted(), 0);
    info->ShowMapPoint(FirstStationOf(BranchType::B)->transform());
    EXPECT_EQ(info->FlightsStarted(), 1);
    ASSERT_TRUE(RunUntil([&] { return !info->IsShowPointOnLocation(); }, 15.0f));

    // The station show leaves the guidance alone.
    auto& navigator = Get<TrainNavigator>();
    navigator.HideLastNavigation();
    info->ShowStationOnMap(FirstStationOf(BranchType::B)->StationID());
    EXPECT_TRUE(info->IsShowPointOnLocation());
    ASSERT_TRUE(RunUntil([&] { return !info->IsShowPointOnLocation(); }, 15.0f));
    EXPECT_FALSE(navigator.IsActiveNavigation());
}

TEST_F(QuestTargetScenario, AStatQuestFlashesItsButtonOrFliesToTheDepot) {
    Start();
    auto& upgrades = Get<Game::Runtime::UI::ProgressHud>().Upgrades();
    // Out of the depot the buttons are hidden: the nearest depot is shown.
    ASSERT_FALSE(upgrades.IsButtonsShown());
    info->ShowUpgradeStatsMenuItem(Game::Runtime::Data::UpgradeStatsType::Income);
    EXPECT_EQ(info->FlightsStarted(), 1);
    ASSERT_TRUE(RunUntil([&] { return !info->IsShowPointOnLocation(); }, 15.0f));

    // With the buttons up, the stat's button flashes; the wagon stat has none.
    upgrades.ShowPanel();
    Frames(0.5f, kDt);
    ASSERT_TRUE(upgrades.IsButtonsShown());
    info->ShowUpgradeStatsMenuItem(Game::Runtime::Data::UpgradeStatsType::Wagon);
    Frames(0.5f, kDt);
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(upgrades.Button(i).IsSelectionFlashing()) << i;
    info->ShowUpgradeStatsMenuItem(Game::Runtime::Data::UpgradeStatsType::Income);
    EXPECT_FALSE(input->Enabled()) << "the input waits while the panel comes up";
    Frames(0.4f, kDt);
    EXPECT_TRUE(input->Enabled());
    EXPECT_TRUE(upgrades.Button(2).IsSelectionFlashing()) << "the income button did not flash";
    EXPECT_FALSE(upgrades.Button(0).IsSelectionFlashing());
    EXPECT_EQ(info->FlightsStarted(), 1);
}

TEST_F(QuestTargetScenario, AResourceIsShownWhereItsFinderSaysElseAtTheStationProducingIt) {
    Engine::AnalyticsRecorder analytics;
    Game::Runtime::Services::Analytics::GameAnalyticsService::Instance().OnGameStart(false);
    Start();
    StationController* producer = nullptr;
    for (auto* station : Get<Game::Runtime::Gameplay::World::MapController>().GetAllStations())
        if (station->ResourcesProduce().Type != ResourceType::Coin) producer = station;
    ASSERT_NE(producer, nullptr);
    const ResourceType resource = producer->ResourcesProduce().Type;
    // The last station producing it in the map's order is the one shown.
    StationController* shown = nullptr;
    for (auto* station : Get<Game::Runtime::Gameplay::World::MapController>().GetAllStations())
        if (station->ResourcesProduce().Type == resource) shown = station;

    // Where a flight goes: the point the live point camera films.
    const auto flownTo = [&] {
        RunUntil([&] { return PointCameraLive(); }, 0.5f);
        const glm::vec3 at = camera->CurrentLocationPointCamera()->Follow()->Position();
        RunUntil([&] { return !info->IsShowPointOnLocation(); }, 15.0f);
        return at;
    };
    info->ShowObjectOrigin(resource);
    EXPECT_LT(glm::distance(flownTo(), shown->transform().Position()), 0.01f);
    ASSERT_EQ(analytics.Named("resource_info_click").size(), 1u);

    // A registered finder wins over the station table; one that finds nothing shows nothing.
    StationController* elsewhere = FirstStationOf(BranchType::C);
    ASSERT_NE(elsewhere, shown);
    info->AddObjectPositionProvider(resource, [elsewhere](ResourceType) { return &elsewhere->transform(); });
    info->ShowObjectOrigin(resource);
    EXPECT_LT(glm::distance(flownTo(), elsewhere->transform().Position()), 0.01f);
    info->AddObjectPositionProvider(resource, [](ResourceType) { return nullptr; });
    info->ShowObjectOrigin(resource);
    EXPECT_EQ(info->FlightsStarted(), 2);
    EXPECT_EQ(analytics.Named("resource_info_click").size(), 3u) << "a found entry is reported even when it is empty";
    // Removed again, the station table answers.
    info->RemoveObjectPositionProvider(resource);
    info->ShowObjectOrigin(resource);
    EXPECT_EQ(info->FlightsStarted(), 3);
    // A resource nobody produces or finds: nothing at all.
    info->ShowObjectOrigin(ResourceType::Thief);
    info->ShowObjectOrigin(std::nullopt);
    EXPECT_EQ(analytics.Named("resource_info_click").size(), 4u);
}

// Green past its first eleven quests: the next one asks for three doctors waiting at the Airport
// to be brought to Police, and its card shows the doctors' line of its build task.
TEST_F(QuestTargetScenario, ATapOnAMissingResourceOfABuildTaskFliesToWhereItComesFrom) {
    Engine::AnalyticsRecorder analytics;
    Game::Runtime::Services::Analytics::GameAnalyticsService::Instance().OnGameStart(false);
    std::string completed;
    for (const char* id : {"1_VisitStation_Police", "2_UpgradeStation_Hospital_1", "3_UpgradeTrainStats_Speed_2",
                           "4_UpgradeStation_Airport_2", "5_UpgradeStation_Police_2", "6_UpgradeTrainStats_Capacity_2",
                           "7_UpgradeStation_Hospital_2", "8_UpgradeTrainStats_Income_2", "9_UnlockBranch_B",
                           "10_UpgradeStation_Pizzeria_1", "11_UpgradeStation_Stadium_1"})
        completed += std::string(completed.empty() ? "" : ",") + "\"" + id + "\"";
    std::string save = GreenAtLevelThree();
    save.replace(save.find("\"Locations\""), 0,
                 R"("LocationQuests":{"Green":{"0":{"CompletedQuests":[)" + completed + R"(],"CurrentQuests":{}}}},)");
    Engine::PlayerPrefs::SetString(Repository::GAME_STATE_KEY, save);
    StartGame();
    info = &Get<QuestShowInfoProvider>();
    camera = &Get<VirtualCameraController>();

    auto& row = *Get<Game::Runtime::UI::GameplayScreen>().QuestPanel()->MainQuestViewPanel();
    Game::Runtime::UI::ProgressionView* task = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        for (auto* card : row.ViewItems())
            if (card->Progression() && card->Progression()->gameObject().ActiveInHierarchy() &&
                card->Progression()->CostLineButton(0))
                task = card->Progression();
        return task != nullptr;
    }, 20.0f)) << "the delivery quest's card shows its task";
    Frames(2.0f);  // popped in and settled
    ASSERT_EQ(task->CostTexts().front(), "0/3");
    auto* line = task->CostLineButton(0);
    ASSERT_TRUE(line->transform().Find("Icon")->Find("SearchIcon")->gameObject().ActiveInHierarchy())
        << "a missing resource wears the search glass";

    auto* airport = Get<Game::Runtime::Gameplay::World::MapController>().GetStationByID(Game::Runtime::Data::StationID::Airport);
    Tap(*line);
    ASSERT_EQ(analytics.Named("resource_info_click").size(), 1u) << "the tap reached the line, not the card under it";
    EXPECT_EQ(info->FlightsStarted(), 1);
    ASSERT_TRUE(RunUntil([&] { return PointCameraLive(); }, 1.0f));
    EXPECT_LT(glm::distance(camera->CurrentLocationPointCamera()->Follow()->Position(), airport->transform().Position()), 0.01f)
        << "the doctors wait at the Airport";
    ASSERT_TRUE(RunUntil([&] { return !info->IsShowPointOnLocation(); }, 15.0f)) << "and comes back";

    // Once the doctors are all aboard their line is no longer anybody's to find.
    auto& stats = Get<Game::Runtime::Gameplay::Train::Stats::TrainStatsService>();
    for (auto* unit : airport->UnitsOnStation())
        if (unit->MyCard().IsQuestPassenger) stats.AddUit(*unit, airport->Position(), *airport);
    ASSERT_TRUE(RunUntil([&] { return task->CostTexts().front() != "0/3"; }, 2.0f));
    Frames(1.0f);
    analytics.Clear();
    Tap(*line);
    EXPECT_TRUE(analytics.Named("resource_info_click").empty()) << "nobody makes doctors: nothing to show";
    EXPECT_EQ(info->FlightsStarted(), 1);
}

// A routine of the test that awaits a camera show and notes when it resumes.
Engine::Task<void> AwaitQuestAction(VirtualCameraController& camera, Engine::Transform& point, bool& resumed) {
    co_await camera.ShowQuestActionPointAsync(point, 1.0f, 2.0f);
    resumed = true;
}

TEST_F(QuestTargetScenario, AQuestActionFramingAimsAheadOfItsPointAndEndsWithTheScene) {
    Start();
    auto& point = Engine::GameObject::Create("QuestActionPoint");
    point.transform().SetPosition(FirstStationOf(BranchType::A)->transform().Position());
    point.transform().SetRotation(Engine::EulerToQuat({0.0f, 90.0f, 0.0f}));
    const auto& preset = Config().QuestActionCamera;

    bool resumed = false;
    AwaitQuestAction(*camera, point.transform(), resumed).Forget();
    Engine::VirtualCamera* framing = camera->CurrentLocationPointCamera();
    ASSERT_TRUE(PointCameraLive());
    EXPECT_TRUE(camera->HasQuestComposer(*framing));
    EXPECT_EQ(framing->LookAt(), &point.transform());
    const glm::vec3 follow = point.transform().Rotation() * preset.Follow;
    EXPECT_LT(glm::distance(framing->FollowOffset, follow), 0.001f) << "the follow offset is in the point's frame";
    // The aim moves ahead over 0.3 of blend plus delay.
    Frames(1.0f, kDt);
    EXPECT_LT(glm::distance(framing->TrackedObjectOffset, point.transform().Rotation() * preset.Aim), 0.001f);
    ASSERT_TRUE(RunUntil([&] { return resumed; }, 3.5f)) << "the framing never ended";

    // Back to the train: the composer goes.
    camera->ActiveFollowCamera();
    EXPECT_FALSE(camera->HasQuestComposer(*framing));
    EXPECT_EQ(framing->LookAt(), nullptr);

    // Held framing: a frame later, until the follow camera comes back.
    camera->ShowQuestActionPointAllTime(point.transform());
    Frames(0.1f, kDt);
    EXPECT_TRUE(PointCameraLive());
    Frames(5.0f, kDt);
    EXPECT_TRUE(PointCameraLive());
    camera->ActiveFollowCamera();

    // A framing and a flight under way when the scene goes: neither resumes on the old scene.
    resumed = false;
    AwaitQuestAction(*camera, point.transform(), resumed).Forget();
    info->ShowMapPoint(FirstStationOf(BranchType::B)->transform());
    Frames(0.5f, kDt);
    Engine::SceneLoader::Load("Game");
    ASSERT_TRUE(FramesUntil(Playing));
    Frames(6.0f, kDt);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(Get<QuestShowInfoProvider>().IsShowPointOnLocation());
    EXPECT_TRUE(Get<Game::Inputs::InputHandler>().Enabled());
}

}  // namespace
