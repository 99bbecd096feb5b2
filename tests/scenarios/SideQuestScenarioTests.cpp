// Orders played through the real scene: the side-quest runner (which the quest manager does not
// run yet) made by hand over the gameplay scope, the train driven by a finger on the world and
// the result window answered by taps at its buttons.
#include "economy/wallet/LocationResourcesService.h"
#include "frame/config/SideQuestKinds.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/ui/Text.h"
#include "quests/side/DeliveryPassengersQuestInteractor.h"
#include "quests/events/BaseQuestCutsceneZone.h"
#include "quests/side/DeliveryWagonQuestInteractor.h"
#include "quests/side/EventQuestInteractor.h"
#include "quests/side/SideQuestRunner.h"
#include "quests/world/QuestTargetPointView.h"
#include "quests/world/QuestWagonPickupArea.h"
#include "stations/StationController.h"
#include "support/DrivingSceneFixture.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/stats/TrainStatsService.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "ui/buttons/UIButton.h"
#include "hud/GameplayScreen.h"
#include "ui/elements/UIProgressBarWithPercentage.h"
#include "quests/ui/GameQuestPanel.h"
#include "world/audio/AudioManager.h"
#include "quests/ui/sidequests/QuestResultWindow.h"
#include "quests/ui/sidequests/SideQuestPanels.h"
#include "quests/ui/sidequests/SideQuestViewController.h"
#include "world/map/MapController.h"
#include "world/rail/PathManager.h"

#include <memory>
#include <set>

namespace {

using namespace Game::Runtime;
using Data::StationID;
using Data::Configs::DeliveryPassengers;
using Data::Configs::DeliveryWagons;
using Data::Configs::EventQuest;
using Data::Configs::GameQuestConfig;
using Gameplay::Quests::Side::SideQuestResult;
using Gameplay::Quests::Side::SideQuestRunner;
using Gameplay::Quests::Side::SideQuestState;

// Builds one order with a single group of `count` cooks. The 600 s limit leaves plenty of time for
// the camera shows and the drives, so no test that uses it ends by running out of time.
std::shared_ptr<DeliveryPassengers> PassengerOrder(std::string id, StationID from, StationID to, int32_t count) {
    auto order = std::make_shared<DeliveryPassengers>();
    order->id = std::move(id);
    order->Title = "Group trip";
    order->FromStation = from;
    order->ToStation = to;
    order->FromStationDistanceThreshold = 1.0f;
    order->TimeSeconds = 600;
    order->Passengers = {{count, Data::QuestPassengerType::Cook}};
    return order;
}

// `holdTime` decides which way a test goes: 30 s is too long to finish before the train is driven
// off, while 2 s lets a standing train couple the car.
std::shared_ptr<DeliveryWagons> WagonOrder(StationID from, StationID to, float holdTime) {
    auto order = std::make_shared<DeliveryWagons>();
    order->id = "cargo";
    order->Title = "Lost cargo";
    order->PickupMsg = "Stop at the car";
    order->FromStation = from;
    order->ToStation = to;
    order->MinDistToRandomQuestPoint = 1.0f;
    order->MinDistanceFromTrainToStation = 1.0f;
    order->PickupWagonTime = holdTime;
    return order;
}

// A fire at the destination; the fire car waits at the origin station.
std::shared_ptr<EventQuest> FireOrder(StationID from, StationID to) {
    auto order = std::make_shared<EventQuest>();
    order->id = "fire";
    order->Title = "Fire!";
    order->PickupMsg = "Fetch the fire car";
    order->FinalActionMsg = "Put out the fire!";
    order->FromStation = from;
    order->ToStation = to;
    order->MinDistToRandomQuestPoint = 1.0f;
    order->MinDistanceFromTrainToStation = 1.0f;
    order->WagonType = Data::SpecialWagonType::Fire;
    order->CutsceneType = Data::QuestCutsceneType::Fire;
    // Three hits finish the mini-game, so each hit fills a third of the progress and `TapsLeft`
    // counts down from 3.
    order->TapComplitionCount = 3;
    return order;
}

// Fixture for orders in the driving scene. A test makes a runner with `MakeRunner`, calls `Run`
// and accepts or rejects the offer itself, then uses the helpers to get past camera shows, drive
// to stations and answer the result window. The helpers run frames, so game time passes inside
// them.
class SideQuestScenario : public SceneTest::DrivingScene {
protected:
    void SetUp() override {
        DrivingScene::SetUp();
        // A fixed seed makes the random picks repeat from run to run, so a failure can be
        // reproduced.
        Engine::Random::Seed(11);
        // Green at its first level with line A's stations bought: no junction asks the way.
        std::string stations;
        // Joins the stations into the inside of a JSON object, with a comma before each entry but
        // the first: "Airport":{...},"Police":{...},"Hospital":{...}. A station not listed here,
        // such as Windmills, is not open in these tests.
        for (const char* name : {"Airport", "Police", "Hospital"}) {
            if (!stations.empty()) stations += ",";
            stations += std::string("\"") + name + R"(":{"IsOpened":true,"Progression":{"Level":1,"StartTime":0}})";
        }
        // The state has to be stored before `StartGame`, or the game would start without these
        // stations. The five closing braces end Stations, Green, Locations, GameStateData and the
        // outer object, in that order.
        Engine::PlayerPrefs::SetString(
            Repository::GAME_STATE_KEY,
            R"({"GameStateData":{"Version":6,"CurrentLocation":"Green","Locations":{"Green":{"LocationLevel":1,"Stations":{)" +
                stations + "}}}}}");
        StartGame();
    }
    void TearDown() override {
        // The runner works over the game scope, so it goes before the scene is torn down. Left to
        // the fixture's destructor, it would outlive the scene.
        runner.reset();
        DrivingScene::TearDown();
    }

    // Hands back a runner that is not started yet; the test calls `Run`. Each call replaces the
    // previous runner and destroys it, so references and interactor pointers taken from the
    // earlier one must not be used afterwards. The new runner is built before the old one goes.
    SideQuestRunner& MakeRunner(std::vector<Data::Configs::SideQuestDataPtr> orders) {
        GameQuestConfig::SideQuest config;
        // The pause between orders in seconds; the tests that count it down rely on this 30.
        config.StartNextSideQuestTime = 30;
        config.Questes = std::move(orders);
        runner = std::make_unique<SideQuestRunner>(config, GameScope());
        return *runner;
    }
    Gameplay::Stations::StationController& Station(StationID id) {
        // The lookup result is dereferenced unchecked, so the id has to be a station of the
        // current map.
        return *Get<Gameplay::World::MapController>().GetStationByID(id);
    }
    // Past the camera shows of an order's spots: a tap for each, then the follow camera back and
    // the train free to drive.
    void PastCameraShow() {
        auto& train = Get<Gameplay::Train::TrainController>();
        // The show may begin a few frames after the step that causes it, so this waits up to 2 s
        // for the train to be blocked. The result is ignored on purpose: if no block comes, the
        // loop below is skipped and the last check passes at once.
        RunUntil([&] { return train.IsBlockedMoving(); }, 2.0f);
        // One tap per half second, at most 40 of them, since the number of spots shown differs
        // between orders. The bound keeps a show that never ends from hanging the test.
        for (int i = 0; i < 40 && train.IsBlockedMoving(); ++i) {
            Frames(0.5f);
            TapWorld();
        }
        // A fatal failure here leaves this helper alone; the calling test carries on with its next
        // line.
        ASSERT_TRUE(RunUntil([&] { return !train.IsBlockedMoving(); }, 5.0f)) << "the show ends with the train free";
    }
    // Drives on until the train stands centred at the station.
    bool DriveToAndStopAt(StationID id) {
        auto& interactor = Get<Gameplay::Train::TrainWorldInteractor>();
        bool centred = false;
        auto* target = &Station(id);
        // The event can also come for other stations on the way, so it is compared with the
        // target. The flag stays set once the target has matched, even if a later event names
        // another station.
        auto subscription = interactor.TrainCenteredAtStationEvent.Subscribe([&](auto* s) { centred = centred || s == target; });
        Hold();
        // The finger stays down for up to 120 s of game time and is lifted as soon as the train is
        // centred, so that it comes to rest there instead of driving on.
        const bool reached = RunUntil([&] { return centred; }, 120.0f);
        Release();
        if (!reached) {
            auto& train = Get<Gameplay::Train::TrainController>();
            // The fatal assertions need a void function, so the failure is recorded here with the
            // state of the train, the window and the runner, and the caller's ASSERT_TRUE on the
            // returned false stops the test.
            ADD_FAILURE() << "not centred at " << Engine::EnumName(id) << ": blocked " << train.IsBlockedMoving() << " moving "
                          << interactor.IsMoving() << " at " << train.transform().Position().x << ","
                          << train.transform().Position().z << " station at " << target->Position().x << ","
                          << target->Position().z << " window "
                          << (Engine::SceneManager::FindObjectOfType<UI::QuestResultWindow>() ? Engine::SceneManager::FindObjectOfType<UI::QuestResultWindow>()->MessageText()->GetText() : std::string("none"))
                          << " runner " << (runner ? static_cast<int>(runner->State()) : -1) << " selecting "
                          << Get<Gameplay::World::PathManager>().IsTrainInSelectingPath();
        }
        // Being centred is not yet standing still: success also needs the train to stop within 10
        // s. If the station was not reached, that wait is skipped.
        return reached && RunUntil([&] { return !interactor.IsMoving(); }, 10.0f);
    }
    // A short tap on the world, as "Tap to continue" asks for.
    void TapWorld() {
        Hold();
        Release();
    }
    // Waits up to `seconds` for an open result window and gives null if none opens. With a short
    // time such as 0.1 s it serves the opposite check, that no window is there.
    UI::QuestResultWindow* OpenResultWindow(float seconds) {
        UI::QuestResultWindow* window = nullptr;
        RunUntil([&] {
            // The search is repeated on each pass because the window may not exist yet, and
            // finding it is not enough: it also has to report itself opened.
            window = Engine::SceneManager::FindObjectOfType<UI::QuestResultWindow>(true);
            return window && window->IsOpened();
        }, seconds);
        return window && window->IsOpened() ? window : nullptr;
    }
    int64_t Coins() { return Get<Services::Economy::LocationResourcesService>().Currency(); }
    // Taps the world as a player watching the roulette: once the pointer is well inside the green
    // (a hit) or well outside it (a miss).
    void TapRoulette(Gameplay::Quests::BaseQuestCutsceneZone& zone, bool hit) {
        // Keeps the tap away from the edges of the green, where a small pointer movement could
        // turn a hit into a miss. With a range of 0.4 to 0.6, a hit waits for 0.45 to 0.55 and a
        // miss for below 0.35 or above 0.65. A green of 0.1 or narrower could never be hit this
        // way.
        constexpr float margin = 0.05f;
        ASSERT_TRUE(RunUntil([&] {
            const float p = zone.RouletteProgress();
            const auto range = zone.SuccessRange();
            const bool inside = p > range.Min + margin && p < range.Max - margin;
            const bool outside = p < range.Min - margin || p > range.Max + margin;
            return zone.IsRouletteRunning() && (hit ? inside : outside);
        }, 3.0f)) << "the pointer reaches the " << (hit ? "green" : "grey");
        TapWorld();
        // Gives the game a few frames to act on the tap before the caller reads the taps left, the
        // progress or the sounds.
        Frames(0.1f);
    }
    void TakeReward(UI::QuestResultWindow& window) {
        // With ads on, the plain button comes after 2 s; without, the close button says "Claim".
        UI::UIButton* take = window.NoThanksButton();
        if (!window.AdButton()->gameObject().ActiveSelf()) take = window.CloseButton();
        // The choice of button is made once, above; this waits for it to appear, and the extra
        // second lets it finish popping in before the tap.
        RunUntil([&] { return take->gameObject().ActiveInHierarchy(); }, 3.0f);
        Frames(1.0f);
        Tap(*take);
    }

    // Owned here, while the tests hold plain references into it. It is empty until `MakeRunner` is
    // called, which the failure message in `DriveToAndStopAt` allows for by printing -1.
    std::unique_ptr<SideQuestRunner> runner;
};

}  // namespace

TEST_F(SideQuestScenario, TheRunnerOffersOrdersAtRandomNeverTheSameTwiceAndWaitsAfterARejection) {
    auto& side = MakeRunner({PassengerOrder("a", StationID::Police, StationID::Airport, 1),
                             PassengerOrder("b", StationID::Hospital, StationID::Airport, 1),
                             PassengerOrder("c", StationID::Airport, StationID::Police, 1)});
    side.Run();
    std::vector<std::string> offered;
    // Every round starts from a ready offer, notes its id, rejects it and runs the pause out, so
    // the next round's first check also proves that a new offer came.
    for (int round = 0; round < 12; ++round) {
        ASSERT_EQ(side.State(), SideQuestState::Ready) << "round " << round;
        ASSERT_NE(side.CurrentData(), nullptr);
        offered.push_back(side.CurrentData()->id);
        // The expected reward grows with the train's capacity level: 800 at level 1, 1600 at level
        // 2.
        EXPECT_EQ(side.Reward(), 8 * 100 * Get<Data::Providers::TrainStatsDataProvider>().CapacityLvl());
        side.OnReject();
        // A rejection waits the whole pause, not a frame less.
        EXPECT_EQ(side.State(), SideQuestState::PrepareNext);
        EXPECT_FLOAT_EQ(side.TimeToNextQuest(), 30.0f);
        // 29 s leave one second of the pause, so the runner must still be waiting. The next second
        // brings it to zero, and the small step after that gives the runner an update past the end
        // of the pause. The offer may come on either of the two, as nothing is checked between
        // them.
        side.OnUpdate(29.0f);
        EXPECT_EQ(side.State(), SideQuestState::PrepareNext);
        side.OnUpdate(1.0f);
        side.OnUpdate(0.1f);
    }
    // Neighbours alone are compared: a, b, a is fine, while a, a fails.
    for (size_t i = 1; i < offered.size(); ++i) EXPECT_NE(offered[i], offered[i - 1]) << "offer " << i;
    EXPECT_GT(std::set<std::string>(offered.begin(), offered.end()).size(), 1u) << "picked at random";

    // Orders whose stations are not open wait and try again; an empty list leaves the runner idle.
    auto& closed = MakeRunner({PassengerOrder("far", StationID::Airport, StationID::Windmills, 1)});
    // Windmills is not among the stations opened in `SetUp`, so the one order cannot be offered
    // and the runner goes straight to its pause instead of Ready. The first runner is gone by now,
    // and `side` with it.
    closed.Run();
    EXPECT_EQ(closed.State(), SideQuestState::PrepareNext);
    auto& empty = MakeRunner({});
    empty.Run();
    EXPECT_EQ(empty.State(), SideQuestState::None);
    EXPECT_FALSE(empty.IsRunning());
}

// Held as one of the quest manager's runners: run, ticked on the frame's own time, stopped.
TEST_F(SideQuestScenario, TheRunnerWorksAsAQuestRunnerOnTheFramesTime) {
    GameQuestConfig::SideQuest config;
    config.StartNextSideQuestTime = 30;
    config.Questes = {PassengerOrder("a", StationID::Police, StationID::Airport, 1)};
    // Held in a local, so it is destroyed at the end of the test body, while the scene it works
    // over still stands.
    auto side = std::make_unique<SideQuestRunner>(config, GameScope());
    // The calls go through the interface, as a manager would make them, and the results are read
    // from the concrete runner, which has the state and the remaining pause.
    Gameplay::Quests::IQuestRunner& asRunner = *side;
    asRunner.Run();
    ASSERT_EQ(side->State(), SideQuestState::Ready);
    side->OnReject();
    // 200 frames of 0.05 s make 10 s, which takes the 30 s pause down to 20 s. The frame runs
    // first, so the update without an argument has that frame's time to use. The 0.06 tolerance
    // below leaves room for one frame more or less.
    for (int frame = 0; frame < 200; ++frame) {
        Engine::FrameLoop::RunFrame(0.05f);
        asRunner.OnUpdate();
    }
    EXPECT_NEAR(side->TimeToNextQuest(), 20.0f, 0.06f) << "ten seconds of frames off the pause";
    // Waiting out the pause does not count as having a running quest.
    EXPECT_FALSE(asRunner.IsHasRunningQuest());
    asRunner.Stop();
    EXPECT_EQ(side->State(), SideQuestState::None);
    EXPECT_FALSE(side->IsRunning());
}

TEST_F(SideQuestScenario, AnAcceptedPassengerOrderSpawnsItsPassengersAndPaysItsRewardOnceOnDelivery) {
    auto& side = MakeRunner({PassengerOrder("group", StationID::Airport, StationID::Police, 3)});
    side.Run();
    ASSERT_EQ(side.State(), SideQuestState::Ready);
    // Read while the order is still on offer, then compared with both the window's text and the
    // coins paid at the end.
    const int32_t reward = side.Reward();
    side.OnAccept();
    ASSERT_EQ(side.State(), SideQuestState::Executed);
    // The worker hands out its interactor by a general type; the cast gives null if the runner
    // picked a worker for another kind of order.
    auto* interactor = dynamic_cast<Gameplay::Quests::DeliveryPassengersQuestInteractor*>(side.CurrentWorker()->Interactor());
    ASSERT_NE(interactor, nullptr);
    EXPECT_EQ(interactor->UndeliveredCount(), 3u) << "three quest passengers wait";
    EXPECT_TRUE(Station(StationID::Airport).IsBoardingLocked()) << "the origin waits for the order to be taken";

    PastCameraShow();
    ASSERT_TRUE(DriveToAndStopAt(StationID::Airport));
    // Accepting in the runner only starts the order. The order itself counts as taken once the
    // train has stopped at the origin, and the destination's camera show follows.
    ASSERT_TRUE(RunUntil([&] { return interactor->IsQuestAccepted(); }, 5.0f));
    PastCameraShow();  // the destination's
    auto& stats = Get<Gameplay::Train::Stats::TrainStatsService>();
    // Passengers board over time, so the wait is long and asks for all three at once.
    ASSERT_TRUE(RunUntil([&] { return stats.GetQuestPassengers().size() == 3u; }, 40.0f)) << "they board";
    EXPECT_TRUE(interactor->QuestTimer().isActive()) << "the clock runs from the end of the show";

    ASSERT_TRUE(DriveToAndStopAt(StationID::Police));
    auto* window = OpenResultWindow(30.0f);
    ASSERT_NE(window, nullptr) << "delivering all three completes the order";
    EXPECT_EQ(window->TitleText()->GetText(), "Order completed");
    EXPECT_TRUE(window->RewardBlock()->ActiveSelf());
    // Looks for the number inside the text, so an icon or other characters around it do not
    // matter.
    EXPECT_NE(window->RewardText()->GetText().find(std::to_string(reward)), std::string::npos) << window->RewardText()->GetText();
    // No more tickets at the destination while the reward is counted.
    Station(StationID::Police).LockLoadingAndUnloadingPassengers("");
    // Lets fares from the unloading finish counting up, so that `before` is a settled amount. A
    // second later it must still be the same.
    Frames(1.0f);
    const int64_t before = Coins();
    Frames(1.0f);
    EXPECT_EQ(Coins(), before) << "nothing is paid before the window closes";
    // With ads on, the plain button comes after 2 s; without, the close button says "Claim".
    UI::UIButton* take = window->NoThanksButton();
    if (!window->AdButton()->gameObject().ActiveSelf()) take = window->CloseButton();
    RunUntil([&] { return take->gameObject().ActiveInHierarchy(); }, 3.0f);
    Frames(1.0f);
    Tap(*take);
    // The wait is for the exact sum. Any other income in the meantime would carry the coins past
    // it, which is why the destination was locked above.
    ASSERT_TRUE(RunUntil([&] { return Coins() == before + reward; }, 10.0f)) << Coins() - before;
    // Five more seconds would bring out a second payment, were there one.
    Frames(5.0f);
    EXPECT_EQ(Coins(), before + reward) << "paid once";
    EXPECT_EQ(side.State(), SideQuestState::PrepareNext);
    EXPECT_EQ(stats.GetQuestPassengers().size(), 0u);
}

// The HUD's quest panel follows the running order: its message typed out, its second line only
// while it has one, its countdown bar; all of it goes once the order lets go of the HUD, an order
// cut short included.
TEST_F(SideQuestScenario, TheQuestPanelShowsTheRunningOrdersMessageAndCountdownUntilTheOrderGoes) {
    auto& panel = *Get<UI::GameplayScreen>().QuestPanel();
    EXPECT_FALSE(panel.IsStatusShown()) << "no order, no status";
    EXPECT_FALSE(panel.IsTimerShown());

    auto& side = MakeRunner({PassengerOrder("group", StationID::Airport, StationID::Police, 3)});
    side.Run();
    side.OnAccept();
    auto* interactor = side.CurrentWorker()->Interactor();
    ASSERT_NE(interactor, nullptr);
    // Accepting binds the panel in the same call; no frame has run in between.
    EXPECT_EQ(panel.BoundInteractor(), interactor);
    PastCameraShow();
    ASSERT_TRUE(DriveToAndStopAt(StationID::Airport));
    ASSERT_TRUE(RunUntil([&] { return interactor->IsQuestAccepted(); }, 5.0f));
    PastCameraShow();
    ASSERT_TRUE(RunUntil([&] { return panel.IsTimerShown(); }, 5.0f)) << "the countdown runs from the end of the show";

    auto& main = *panel.StatusMainText();
    EXPECT_TRUE(panel.IsStatusShown());
    EXPECT_EQ(main.GetText(), interactor->MsgMain);
    EXPECT_FALSE(interactor->MsgMain.empty());
    // A value of -1 means no limit on the visible characters; while a message is being typed the
    // limit is a positive count.
    EXPECT_EQ(main.MaxVisibleCharacters, -1) << "typed out in full by now";
    ASSERT_TRUE(panel.IsSecondLineShown());
    EXPECT_EQ(panel.StatusSecondText()->GetText(), interactor->MsgSecond);
    const auto& time = panel.QuestTimerProgressBar()->gameObject();
    EXPECT_TRUE(time.ActiveInHierarchy());
    EXPECT_EQ(time.transform().Find("Time")->gameObject().GetComponent<Engine::Ui::Text>()->GetText(), interactor->TimerText);
    const float fill = panel.QuestTimerProgressBar()->FillProgress();
    EXPECT_GT(fill, 0.5f);
    EXPECT_LE(fill, 1.0f);
    // Three seconds are a small part of a 600 s order, so the check asks for any drop at all and
    // not for a certain size.
    Frames(3.0f);
    EXPECT_LT(panel.QuestTimerProgressBar()->FillProgress(), fill) << "the bar runs down with the order's time";

    // The same message again is neither cleared nor typed anew; a new one is typed character by character.
    interactor->PrintMainMsg(interactor->MsgMain);
    // No frame runs between the call and this check, so a restarted typing would show here as a
    // limit other than -1.
    EXPECT_EQ(main.MaxVisibleCharacters, -1);
    interactor->PrintMainMsg("Hurry up, the passengers are waiting");
    Frames(0.1f);
    // The text is set whole at once and the limit alone reveals it. After 0.1 s some of the 36
    // characters are visible, but fewer than 20.
    EXPECT_EQ(main.GetText(), "Hurry up, the passengers are waiting");
    EXPECT_GT(main.MaxVisibleCharacters, 0);
    EXPECT_LT(main.MaxVisibleCharacters, 20) << "still typing";
    ASSERT_TRUE(RunUntil([&] { return main.MaxVisibleCharacters == -1; }, 2.0f)) << "typed out, the limit is given back";
    interactor->PrintSecondMsg("");
    EXPECT_FALSE(panel.IsSecondLineShown()) << "an empty second line hides";
    EXPECT_TRUE(panel.IsStatusShown());

    // Cut short, the order takes its status and its countdown with it.
    interactor->Abort();
    Frames(0.2f);
    EXPECT_FALSE(panel.IsStatusShown());
    EXPECT_FALSE(panel.IsTimerShown()) << "no frozen countdown is left behind";
    EXPECT_EQ(panel.BoundInteractor(), nullptr);
    EXPECT_EQ(side.State(), SideQuestState::PrepareNext);
}

TEST_F(SideQuestScenario, AWagonOrdersCountdownFailsItBeforeThePickupAndStopsAtThePickup) {
    // A hold too long to finish: driving off breaks it and starts the 60 s countdown.
    auto& side = MakeRunner({WagonOrder(StationID::Airport, StationID::Police, 30.0f)});
    side.Run();
    ASSERT_EQ(side.State(), SideQuestState::Ready);
    side.OnAccept();
    auto* interactor = dynamic_cast<Gameplay::Quests::DeliveryWagonQuestInteractor*>(side.CurrentWorker()->Interactor());
    ASSERT_NE(interactor, nullptr);
    PastCameraShow();
    ASSERT_TRUE(DriveToAndStopAt(StationID::Airport));
    ASSERT_TRUE(RunUntil([&] { return interactor->IsQuestAccepted(); }, 5.0f));
    Hold();
    ASSERT_TRUE(RunUntil([&] { return interactor->AbortTimer().isActive(); }, 10.0f)) << "driving off breaks the hold";
    // Takes the train well away from the car before the finger lifts. Standing beside it, the 30 s
    // hold could finish within the 60 s countdown and stop it, as the second half of this test
    // shows.
    Frames(3.0f);
    Release();
    // 70 s cover the 60 s countdown with some to spare.
    auto* window = OpenResultWindow(70.0f);
    ASSERT_NE(window, nullptr) << "the countdown ran out";
    EXPECT_EQ(window->TitleText()->GetText(), "Order failed");
    EXPECT_EQ(window->MessageText()->GetText(), Gameplay::Quests::BaseQuestWorldInteractor::END_TIME_MSG);
    EXPECT_FALSE(window->RewardBlock()->ActiveSelf());
    EXPECT_EQ(window->CloseButtonText()->GetText(), "Close");
    Frames(1.0f);  // the buttons have popped in
    Tap(*window->CloseButton());
    ASSERT_TRUE(RunUntil([&] { return side.State() == SideQuestState::PrepareNext; }, 5.0f));

    // Again, with a short hold: a broken hold starts the countdown, the pickup stops it, and the
    // order then runs on well past the 60 s.
    auto& again = MakeRunner({WagonOrder(StationID::Hospital, StationID::Airport, 2.0f)});
    again.Run();
    ASSERT_EQ(again.State(), SideQuestState::Ready);
    again.OnAccept();
    interactor = dynamic_cast<Gameplay::Quests::DeliveryWagonQuestInteractor*>(again.CurrentWorker()->Interactor());
    ASSERT_NE(interactor, nullptr);
    PastCameraShow();
    ASSERT_TRUE(DriveToAndStopAt(StationID::Hospital));
    ASSERT_TRUE(RunUntil([&] { return interactor->IsQuestAccepted(); }, 5.0f));
    Hold();
    // Long enough to break the hold and start the countdown, yet short enough for the train to
    // stop still within reach of the car, where the 2 s hold can begin again.
    Frames(0.3f);
    Release();
    ASSERT_TRUE(interactor->AbortTimer().isActive());
    ASSERT_TRUE(RunUntil([&] { return interactor->IsPickupWagonCompleted(); }, 10.0f)) << "a standing hold couples it";
    EXPECT_FALSE(interactor->AbortTimer().isActive()) << "the pickup stops the countdown";
    PastCameraShow();  // the destination's
    // Longer than the 60 s countdown, so one that was still running would have failed the order by
    // the end.
    Frames(70.0f, 0.1f);
    EXPECT_EQ(again.State(), SideQuestState::Executed)
        << "still running after the countdown's time; ended with "
        << static_cast<int>(again.Worker(Data::SideQuestType::DeliveryWagon)->Result) << " "
        << (Engine::SceneManager::FindObjectOfType<UI::QuestResultWindow>(true)
                ? Engine::SceneManager::FindObjectOfType<UI::QuestResultWindow>(true)->MessageText()->GetText()
                : std::string());
    EXPECT_EQ(OpenResultWindow(0.1f), nullptr);
}

TEST_F(SideQuestScenario, TheHudViewShowsTheOfferedOrderAndItsAcceptButtonTakesIt) {
    auto* view = Engine::SceneManager::FindObjectOfType<UI::SideQuestViewController>(true);
    ASSERT_NE(view, nullptr) << "the HUD carries the side-quest view";
    // Unbound, it opens and closes without any panel content.
    view->ShowPanel();
    EXPECT_TRUE(view->IsOpened());
    EXPECT_FALSE(view->_acceptancePanel->_card._root->ActiveInHierarchy());
    view->HidePanel();
    EXPECT_FALSE(view->gameObject().ActiveSelf());

    auto& side = MakeRunner({PassengerOrder("group", StationID::Airport, StationID::Police, 2)});
    // Bound before `Run`, so the view is already listening when the first order is offered.
    view->Bind(side);
    side.Run();
    ASSERT_EQ(side.State(), SideQuestState::Ready);
    EXPECT_TRUE(view->_rewardContainer->ActiveSelf()) << "the reward shows beside the HUD button";
    EXPECT_NE(view->_rewardText->GetText().find(std::to_string(side.Reward())), std::string::npos);

    view->ShowPanel();
    // Half a second for the panel to open, so that its card is active and its button can be
    // tapped.
    Frames(0.5f);
    ASSERT_TRUE(view->_acceptancePanel->_card._root->ActiveInHierarchy());
    EXPECT_EQ(view->_acceptancePanel->_card._title->GetText(), "Group trip");
    Tap(*view->_acceptancePanel->_acceptButton);
    EXPECT_EQ(side.State(), SideQuestState::Executed) << "accepted from the button";
    EXPECT_FALSE(view->IsOpened()) << "and the view closed at once";
    EXPECT_FALSE(view->_rewardContainer->ActiveSelf());
    view->ShowPanel();
    Frames(0.5f);
    EXPECT_TRUE(view->_executePanel->_card._root->ActiveInHierarchy()) << "the running order";
    view->HidePanel();

    struct Case {
        float seconds;
        const char* text;
    };
    // Zero and less give an empty text; other times are rounded to whole seconds, with halves
    // going to the even number: 2.5 gives 2s but 3.5 gives 4s. Minutes are not split off, so 59.6
    // gives 60s.
    for (const auto& c : std::initializer_list<Case>{{0.0f, ""}, {-1.0f, ""}, {2.5f, "2s"}, {3.5f, "4s"}, {59.6f, "60s"}})
        EXPECT_EQ(UI::SideQuestViewController::GetTimerText(c.seconds), c.text) << c.seconds;
}

TEST_F(SideQuestScenario, AnEventOrdersMiniGameStartsOnlyAfterThePickupAndThreeHitsFinishItWhileAMissOnlySounds) {
    auto& side = MakeRunner({FireOrder(StationID::Hospital, StationID::Police)});
    side.Run();
    ASSERT_EQ(side.State(), SideQuestState::Ready);
    const int32_t reward = side.Reward();
    side.OnAccept();
    auto* interactor = dynamic_cast<Gameplay::Quests::EventQuestInteractor*>(side.CurrentWorker()->Interactor());
    ASSERT_NE(interactor, nullptr) << "the worker makes the event order's interactor";
    // The incident breaks out at once; the order is taken after the camera has shown it.
    PastCameraShow();
    // Unlike a passenger order, this one counts as taken without a drive to the origin.
    ASSERT_TRUE(interactor->IsQuestAccepted());
    auto* zone = interactor->Cutscene();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->Type(), Data::QuestCutsceneType::Fire);
    ASSERT_NE(interactor->PickupArea(), nullptr) << "the fire car waits at the origin";
    EXPECT_TRUE(Station(StationID::Police).IsBoardingLocked()) << "the burning station boards nobody";
    auto& hud = *Get<UI::GameplayScreen>().QuestPanel();

    // At the burning station before the pickup: nothing starts.
    ASSERT_TRUE(DriveToAndStopAt(StationID::Police));
    Frames(2.0f);
    EXPECT_FALSE(interactor->IsRunningFinalStage());
    EXPECT_FALSE(zone->IsRouletteRunning());
    EXPECT_FALSE(hud.IsRouletteShown());
    EXPECT_EQ(side.State(), SideQuestState::Executed);

    ASSERT_TRUE(DriveToAndStopAt(StationID::Hospital));
    // The train is left standing with no finger down, and the wait covers the hold time of the
    // pickup.
    ASSERT_TRUE(RunUntil([&] { return interactor->IsPickUpWagonCompleted(); }, 10.0f)) << "a standing hold couples the car";
    EXPECT_TRUE(Get<Gameplay::Train::TrainController>().IsHasSpecialWagons());
    ASSERT_NE(interactor->DestinationMarker(), nullptr);
    EXPECT_TRUE(interactor->DestinationMarker()->IsShown()) << "DELIVER HERE over the burning station";

    ASSERT_TRUE(DriveToAndStopAt(StationID::Police));
    ASSERT_TRUE(RunUntil([&] { return interactor->IsRunningFinalStage() && zone->IsRouletteRunning(); }, 5.0f));
    EXPECT_TRUE(hud.IsRouletteShown()) << "the roulette bar is on the screen";
    EXPECT_EQ(interactor->TapsLeft(), 3);

    // A miss: one sound, and nothing else moves.
    const int64_t soundsBefore = Gameplay::Audio::AudioManager::SoundsPlayed();
    TapRoulette(*zone, false);
    EXPECT_EQ(interactor->TapsLeft(), 3);
    EXPECT_FLOAT_EQ(zone->CompletedProgress(), 0.0f);
    EXPECT_EQ(Gameplay::Audio::AudioManager::SoundsPlayed(), soundsBefore + 1) << "the failure sound, once";
    EXPECT_TRUE(interactor->IsRunningFinalStage());
    EXPECT_EQ(OpenResultWindow(0.1f), nullptr);

    // The first hit leaves 2 taps and a progress of 1/3, the second 1 tap and 2/3. The third ends
    // the mini-game, so its values are not read and the result window is the proof instead.
    for (int hit = 1; hit <= 3; ++hit) {
        TapRoulette(*zone, true);
        if (hit < 3) {
            EXPECT_EQ(interactor->TapsLeft(), 3 - hit);
            EXPECT_NEAR(zone->CompletedProgress(), hit / 3.0f, 1e-5f);
        }
    }
    auto* window = OpenResultWindow(15.0f);
    ASSERT_NE(window, nullptr) << "three hits put the fire out";
    EXPECT_EQ(window->TitleText()->GetText(), "Order completed");
    EXPECT_NE(window->RewardText()->GetText().find(std::to_string(reward)), std::string::npos) << window->RewardText()->GetText();
    // As in the passenger test, ticket income at this station would spoil the exact coin count
    // below.
    Station(StationID::Police).LockLoadingAndUnloadingPassengers("");
    Frames(1.0f);
    const int64_t before = Coins();
    TakeReward(*window);
    ASSERT_TRUE(RunUntil([&] { return Coins() == before + reward; }, 10.0f)) << Coins() - before;
    EXPECT_EQ(side.State(), SideQuestState::PrepareNext);
    EXPECT_FALSE(Get<Gameplay::Train::TrainController>().IsHasSpecialWagons()) << "the fire car leaves with the order";
    EXPECT_FALSE(hud.IsRouletteShown());
}
