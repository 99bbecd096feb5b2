// The five tutorial steps that no list runs, each played on Green's real scene as the tutorial
// service would play it (prepare, run, complete): what the player sees and may do at every stage.
#include "flow/tutorial/TutorialArrow3D.h"
#include "flow/tutorial/TutorialService.h"
#include "flow/tutorial/steps/DeliveryPassengersStep.h"
#include "flow/tutorial/steps/MoveTrainCloseToFirstStationStep.h"
#include "flow/tutorial/steps/ShowStationPositionStep.h"
#include "flow/tutorial/steps/ShowTrainStep.h"
#include "flow/tutorial/steps/TakeMissionRewardStep.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/ui/CanvasGroup.h"
#include "shared/input/InputHandler.h"
#include "stations/StationController.h"
#include "stations/units/IUnit.h"
#include "support/DrivingSceneFixture.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/stats/TrainStatsService.h"
#include "hud/GameplayScreen.h"
#include "hud/HudManager.h"
#include "hud/TrainStatsViewPanel.h"
#include "hud/TutorialScreen.h"
#include "hud/UnitsCounter.h"
#include "quests/ui/GameQuestPanel.h"
#include "quests/ui/MainQuestScreenViewContainer.h"
#include "quests/main/QuestManager.h"
#include "world/camera/VirtualCameraController.h"
#include "world/map/MapController.h"
#include "world/rail/PathManager.h"

#include <memory>

namespace {

using namespace Game::Runtime;
using Data::BranchType;
using Data::StationID;
using Systems::ITutorialStep;

// Plays one tutorial step at a time on the live scene and lets a test look at it from outside.
// Play launches the step without waiting for it, the test moves time on with Frames or RunUntil,
// and between those calls it reads the two flags, the overlay, the cameras and the input switch. A
// step is a local of the test and the coroutine holds it by reference, so it has to stay alive
// until `done` is set.
class TutorialSpareSteps : public SceneTest::DrivingScene {
protected:
    // Plays the step as the service does; `started` and `done` tell how far it got.
    void Play(ITutorialStep& step) {
        // Cleared before the launch, since the coroutine runs inside this call up to its first
        // suspension and may already set `started`; clearing afterwards would wipe that out.
        started = done = false;
        Run(step, cts.Token(), started, done).Forget();
    }
    // Static, so all it uses arrives as parameters: the token is copied into the coroutine, while
    // the step and both flags are references that must outlive it.
    static Engine::Task<void> Run(ITutorialStep& step, Engine::CancellationToken token, bool& started, bool& done) {
        step.OnPrepare();
        // The callback is the step's own word that it began. A step with nothing to do can finish
        // without calling it, which leaves `started` false and `done` true.
        co_await step.Execute(token, [&started] { started = true; });
        step.OnCompleted();
        // Set last, so a test that sees `done` knows OnCompleted has returned and can check at
        // once what the step put back.
        done = true;
    }
    Gameplay::Stations::StationController& FirstOfA() {
        return *Get<Gameplay::World::MapController>().GetPathManager().GetStationsByBranch(BranchType::A).front();
    }
    UI::TutorialScreen& Overlay() { return *Get<UI::HudManager>().Tutorial(); }
    bool InputOn() { return Get<Game::Inputs::InputHandler>().Enabled(); }
    Gameplay::World::VirtualCameraController& Camera() { return Get<Gameplay::World::VirtualCameraController>(); }
    // The point camera films near this point.
    bool FilmsAt(glm::vec3 point) {
        // No point camera counts as not filming. Otherwise it must have priority 10, the same mark
        // OnTrain looks for on the follow camera, and its follow target must lie within 0.01 of
        // the point; where the camera itself stands is not compared.
        auto* camera = Camera().CurrentLocationPointCamera();
        return camera && camera->Priority == 10 && camera->Follow() &&
               glm::distance(camera->Follow()->Position(), point) < 0.01f;
    }
    bool OnTrain() { return Camera()._followCamera->Priority == 10; }
    // Near enough while rolling is under 2 units; a train at rest may be up to 7 away. At 5 units
    // a moving train gives false and a standing one true.
    bool AtFirstStation() {
        auto& train = Get<Gameplay::Train::TrainController>();
        const float distance = glm::distance(train.transform().Position(), FirstOfA().transform().Position());
        return distance < 2.0f || (!train.IsMoving() && distance < 7.0f);
    }

    Engine::CancellationTokenSource cts;
    bool started = false;
    bool done = false;
};

TEST_F(TutorialSpareSteps, EachStepKeepsItsNamesAndCountsAsCompleteBeingInNoList) {
    StartAtLevelThree();
    auto& scope = GameScope();
    struct Case {
        std::unique_ptr<ITutorialStep> step;
        const char* name;
        const char* className;
    };
    // Every row pairs a step with two separate identities: the numbered name, and the class name
    // that the completion lookup takes. No step is played in this test, so the lookup has to
    // answer true without a run.
    Case cases[] = {
        {std::make_unique<Systems::MoveTrainCloseToFirstStationStep>(scope), "01_move_train_close_to_first_station",
         "MoveTrainCloseToFirstStationStep"},
        {std::make_unique<Systems::ShowStationPositionStep>(scope), "02_show_station_position", "ShowStationPositionStep"},
        {std::make_unique<Systems::ShowTrainStep>(scope), "03_show_train", "ShowTrainStep"},
        {std::make_unique<Systems::DeliveryPassengersStep>(scope), "07_delivery_passengers", "DeliveryPassengersStep"},
        {std::make_unique<Systems::TakeMissionRewardStep>(scope), "11_take_mission_reward_step", "TakeMissionRewardStep"},
    };
    auto& tutorial = Get<Systems::TutorialService>();
    for (const auto& c : cases) {
        EXPECT_EQ(c.step->Name(), c.name);
        EXPECT_EQ(c.step->ClassName(), c.className);
        EXPECT_TRUE(tutorial.IsTutorCompleted(c.step->ClassName())) << c.className;
    }
}

TEST_F(TutorialSpareSteps, TheOpeningSetsTheTrainNearTheStationAndWaitsForAHold) {
    StartAtLevelThree();
    auto& train = Get<Gameplay::Train::TrainController>();
    // A copy taken before Play, because the step has already moved the train when Play returns.
    const glm::vec3 before = train.transform().Position();
    Systems::MoveTrainCloseToFirstStationStep step(GameScope());
    Play(step);
    EXPECT_TRUE(started);
    EXPECT_EQ(Overlay().Message(), "Tap to start");
    EXPECT_GT(glm::distance(train.transform().Position(), before), 1.0f) << "set down further along its rail";
    EXPECT_TRUE(InputOn()) << "the hold must get through";
    // A second without input shows that the step does not end by itself; only then is the hold
    // given, with 0.1 s of frames for the step to notice it.
    Frames(1.0f);
    EXPECT_FALSE(done);
    Hold();
    Frames(0.1f);
    Release();
    EXPECT_TRUE(done);
    EXPECT_TRUE(Overlay().Message().empty());
    EXPECT_TRUE(InputOn());
}

TEST_F(TutorialSpareSteps, TheStationIsShownUnderTheArrowWhichStaysWhileTheCameraComesBackToTheTrain) {
    StartAtLevelThree();
    auto& station = FirstOfA();
    auto& arrow = Get<Systems::TutorialArrow3D>();
    Systems::ShowStationPositionStep show(GameScope());
    Play(show);
    EXPECT_TRUE(started);
    EXPECT_FALSE(InputOn()) << "the player only watches";
    // These waits follow one another, so their limits add up: the step has at most 1 + 3 + 2 + 3 =
    // 9 s to finish.
    ASSERT_TRUE(RunUntil([&] { return FilmsAt(station.transform().Position()); }, 1.0f));
    ASSERT_TRUE(RunUntil([&] { return Overlay().Message() == "Pick up the passengers"; }, 3.0f));
    EXPECT_TRUE(RunUntil([&] { return arrow.IsModelShown(); }, 2.0f)) << "the big arrow over the station";
    ASSERT_TRUE(RunUntil([&] { return done; }, 3.0f));
    EXPECT_TRUE(Overlay().Message().empty());
    EXPECT_TRUE(arrow.IsModelShown()) << "the arrow stays";
    EXPECT_TRUE(InputOn());

    // Starts from what the first step left behind, the arrow still shown, so the two have to be
    // played in this order.
    Systems::ShowTrainStep train(GameScope());
    Play(train);
    EXPECT_FALSE(InputOn());
    EXPECT_TRUE(arrow.IsModelShown());
    Frames(0.2f);
    EXPECT_TRUE(OnTrain()) << "back on the train";
    // With the 0.2 s above, the step is still running at 1.7 s and must end within one more
    // second, so by 2.7 s.
    Frames(1.5f);
    EXPECT_FALSE(done);
    ASSERT_TRUE(RunUntil([&] { return done; }, 1.0f));
    EXPECT_TRUE(InputOn());
}

TEST_F(TutorialSpareSteps, PassengersAboardAtTheFirstStationAreShownTheirNextStation) {
    StartAtLevelThree();
    Systems::DeliveryPassengersStep step(GameScope());
    Play(step);
    auto& station = FirstOfA();
    auto& interactor = Get<Gameplay::Train::TrainWorldInteractor>();
    bool centred = false;
    // Latches: once the first station has been reported, a later event for another station cannot
    // clear it. Subscribed before the hold, so the arrival is not missed.
    auto subscription = interactor.TrainCenteredAtStationEvent.Subscribe([&](auto* s) { centred = centred || s == &station; });
    // A train already at the station needs no drive, and waiting for a centring event could then
    // run out the 120 s.
    if (!AtFirstStation()) {
        Hold();
        ASSERT_TRUE(RunUntil([&] { return centred; }, 120.0f)) << "the train reaches the first station";
        Release();
    }
    ASSERT_TRUE(RunUntil([&] { return AtFirstStation(); }, 10.0f));
    auto& stats = Get<Gameplay::Train::Stats::TrainStatsService>();
    // Passengers already aboard skip the wait. Otherwise boarding gets 10 s, and if nobody comes
    // the train is still empty, which is the moment to check that the step holds back before one
    // passenger is put aboard by hand.
    if (stats.UnitsCount() == 0 && !RunUntil([&] { return stats.UnitsCount() > 0; }, 10.0f)) {
        Frames(0.5f);
        EXPECT_FALSE(started) << "an empty train is shown nothing";
        auto* unit = station.SpawnUnit();
        ASSERT_NE(unit, nullptr);
        stats.AddUit(*unit, station.Position(), station);
    }
    ASSERT_TRUE(RunUntil([&] { return started; }, 1.0f));
    auto& train = Get<Gameplay::Train::TrainController>();
    auto* counter = Get<UI::GameplayScreen>().TrainStats()->UnitsCounter();
    EXPECT_EQ(Overlay().Message(), "Deliver the passengers to the next station");
    EXPECT_TRUE(train.IsBlockedMoving());
    EXPECT_FALSE(InputOn());
    auto* counterGroup = counter->gameObject().GetComponent<Engine::Ui::CanvasGroup>();
    ASSERT_NE(counterGroup, nullptr);
    EXPECT_EQ(counterGroup->Alpha, 0.0f) << "the passenger counter steps aside";
    auto* police = Get<Gameplay::World::MapController>().GetStationByID(StationID::Police);
    ASSERT_TRUE(RunUntil([&] { return FilmsAt(police->transform().Position()); }, 1.0f)) << "the next station is shown";
    // The message goes and the camera returns before the step ends, so `done` is still false here;
    // the counter, input and train are checked only after it is true.
    ASSERT_TRUE(RunUntil([&] { return Overlay().Message().empty(); }, 4.0f));
    EXPECT_TRUE(OnTrain());
    EXPECT_FALSE(done);
    ASSERT_TRUE(RunUntil([&] { return done; }, 2.0f));
    EXPECT_EQ(counterGroup->Alpha, 1.0f);
    EXPECT_TRUE(InputOn());
    EXPECT_FALSE(train.IsBlockedMoving());
}

TEST_F(TutorialSpareSteps, TheRewardStepShowsOneCardUntilAStationQuestsRewardIsTakenAndEndsAtOnceWithoutOne) {
    StartAtLevelThree();
    auto& row = *Get<UI::GameplayScreen>().QuestPanel()->MainQuestViewPanel();
    auto& quests = Get<Gameplay::Quests::QuestManager>();
    // The first quest (visit Police) runs and is not done: nothing to collect.
    ASSERT_TRUE(RunUntil([&] { return quests.IsHasRunningMainQuest(); }, 20.0f));
    // With the quest still running the step ends without calling its start callback, which is the
    // other way for `done` to become true.
    Systems::TakeMissionRewardStep idle(GameScope());
    Play(idle);
    Frames(0.1f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(started);
    EXPECT_EQ(row.MaxItemCount(), 3) << "the default count is back";

    // Visiting Police completes it, then the next one (buy the Hospital, bought already) is done at once.
    Systems::TakeMissionRewardStep step(GameScope());
    // The stop is reported by hand, so the train need not drive to Police.
    Get<Gameplay::Train::TrainWorldInteractor>().TrainStopAtStationEvent.Invoke(
        Get<Gameplay::World::MapController>().GetStationByID(StationID::Police));
    // Has to come before Play: a step that still found a running quest would end at once, as the
    // idle one did.
    ASSERT_TRUE(RunUntil([&] { return !quests.IsHasRunningMainQuest(); }, 10.0f));
    Play(step);
    EXPECT_EQ(row.MaxItemCount(), 1) << "one card on screen while it waits";
    // Waiting for either flag stops early if the step ends without a reward, and the next
    // assertion then fails without using up the 90 s.
    ASSERT_TRUE(RunUntil([&] { return started || done; }, 90.0f));
    ASSERT_TRUE(started) << "the station quest's reward waits to be taken";
    EXPECT_TRUE(Get<Gameplay::Train::TrainController>().IsBlockedMoving());
    EXPECT_TRUE(Overlay().IsPointerLooping()) << "the finger on the card";
    ASSERT_TRUE(RunUntil([&] { return done; }, 10.0f)) << "the card takes its reward by itself";
    // `done` alone would also fit a step that found nothing to collect; this tells the two endings
    // apart.
    EXPECT_TRUE(step.IsAwardTaken());
    EXPECT_EQ(row.MaxItemCount(), 3);
    EXPECT_FALSE(Get<Gameplay::Train::TrainController>().IsBlockedMoving());
}

}  // namespace
