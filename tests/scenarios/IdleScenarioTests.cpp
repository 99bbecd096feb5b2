// Idle driving in the whole game: the autopilot drives, stops and serves stations on its own,
// burns nitro in the nitro variant and falls back to manual driving when the tank is dry, and
// tap fever drains while the screen is held.
#include "support/LaunchSupport.h"
#include "app/Launcher.h"
#include "flow/start/IdleModeAvailabilitySystem.h"
#include "platform/data/Json.h"
#include "platform/input/ScriptedTouches.h"
#include "quests/main/IIdleQuestStep.h"
#include "quests/main/QuestManager.h"
#include "quests/workers/UpgradeStationMainQuestWorker.h"
#include "frame/save/Repository.h"
#include "platform/prefs/PlayerPrefs.h"
#include "stations/StationUpgradeProvider.h"
#include "stations/progression/ProgressionTask.h"
#include "train/autopilot/QuestExecutionRule.h"
#include "stations/StationController.h"
#include "support/GameSceneFixture.h"
#include "support/IdleToggle.h"
#include "platform/core/Screen.h"
#include "hud/GameplayScreen.h"
#include "hud/windows/progress/StationMenuPopup.h"
#include "economy/ui/shop/ShopWindow.h"
#include "shared/input/InputHandler.h"
#include "train/TrainController.h"
#include "train/input/PlayerController.h"
#include "train/autopilot/IdleAutopilot.h"
#include "train/autopilot/OpportunisticStationUpgradeRule.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/mode/IGameModeSwitcher.h"
#include "train/nitro/NitroController.h"
#include "train/nitro/NitroService.h"
#include "train/tapfever/TapFeverBonusProvider.h"
#include "train/tapfever/TapFeverController.h"
#include "shared/tapfever/TapFeverService.h"
#include "hud/idle/NitroView.h"
#include "hud/idle/NitroViewBase.h"
#include "hud/idle/TapFeverEnergyIndicatorView.h"
#include "hud/windows/progress/UpgradeStatsView.h"
#include "stations/IStationMenu.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "economy/ads/RefillNitroPresentation.h"
#include "ui/floating/PopupText.h"

#include <algorithm>
#include "world/map/MapController.h"

#include "support/ReturningPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

using namespace Game::Runtime;
using Gameplay::GameMode::GameMode;
namespace Quests = Gameplay::Quests;

Engine::Json::Value RunIdle(const std::string& variant, double seconds) {
    const auto dir = TestSupport::FreshFolder("scenario-idle-" + variant);
    auto options = TestSupport::HeadlessOptions(dir, seconds, 3);
    options.Idle = variant;
    // Idle driving is offered past the tutorial.
    TestSupport::SeedTutorialDone(dir);
    // The scripted player only answers the station menus the autopilot offers; it never drives.
    options.Autoplay = true;
    EXPECT_EQ(App::Run(options), 0);
    std::filesystem::remove_all(dir);
    auto report = Engine::Json::Parse(App::LastRunReport(), "run report");
    return report ? *report : Engine::Json::Value();
}

// A game in Green past the tutorial where the player only answers the autopilot's station offers: the autopilot
// alone drives, delivers and earns.
TEST(IdleScenario, UnlimitedIdleDeliversAndEarnsWithTheDrivingLeftToIt) {
    const auto report = RunIdle("A", 300.0);
    EXPECT_EQ(report.value("game_mode", std::string()), "Idle") << App::LastRunReport();
    EXPECT_GT(report.value("passengers_delivered", int64_t{0}), 20) << App::LastRunReport();
    EXPECT_GE(report.value("builds_completed", int64_t{0}), 1) << "an offered station upgrade was paid";
    EXPECT_FLOAT_EQ(report.value("nitro", 0.0f), 10.0f) << "variant A burns no fuel";
    EXPECT_EQ(report.value("suction_boardings", int64_t{0}), 0) << "variant A boards through the doors";
}

// The nitro variant boards by jumps until the tank is dry, then hands the train back: the player
// drives on by hand and earns fuel back by unloading, a little at a time.
TEST(IdleScenario, NitroIdleBoardsByJumpsUntilTheTankIsDryThenDrivesManually) {
    const auto report = RunIdle("B", 600.0);
    EXPECT_GT(report.value("suction_boardings", int64_t{0}), 20) << App::LastRunReport();
    EXPECT_GT(report.value("passengers_delivered", int64_t{0}), 20) << App::LastRunReport();
    EXPECT_EQ(report.value("game_mode", std::string()), "Manual") << App::LastRunReport();
    EXPECT_LT(report.value("nitro", 10.0f), 5.0f) << App::LastRunReport();
}

class IdleInScene : public SceneTest::GameScene {
protected:
    // Idle mode opened and switched on as the toggle does it, in the given variant.
    void StartIdle(Data::AutoModeVariant variant) {
        StartGame();
        auto* toggle = TestSupport::ShowIdleToggle(GameScope(), variant);
        ASSERT_NE(toggle, nullptr) << "the toggle is on the screen";
        toggle->PressButton();
    }
    GameMode Mode() { return Get<Gameplay::GameMode::IGameModeSwitcher>().CurrentMode(); }
    float Nitro() { return Get<Services::Currency::NitroService>().Nitro(); }
};

TEST_F(IdleInScene, NitroBurnsAPortionPerThreeSecondsOfMovingAndRunsOutIntoManualWithAnOffer) {
    StartIdle(Data::AutoModeVariant::B);
    // Nobody answers station offers here: they would hold the train for good.
    Get<Gameplay::GameMode::IdleAutopilot>().SetRuleLocked<Gameplay::GameMode::Autopilot::Rules::OpportunisticStationUpgradeRule>(false);
    ASSERT_EQ(Mode(), GameMode::Idle);
    EXPECT_NEAR(Nitro(), 9.9f, 1e-4f) << "switching idle on pays one portion";
    auto& interactor = Get<Gameplay::Train::TrainWorldInteractor>();
    const float dt = 0.05f;
    double moving = 0.0, standing = 0.0;
    for (int i = 0; i < 1200; ++i) {  // 60 s
        Engine::FrameLoop::RunFrame(dt);
        (interactor.IsMoving() ? moving : standing) += dt;
    }
    ASSERT_GT(moving, 20.0) << "the autopilot drives";
    ASSERT_GT(standing, 1.0) << "and stands at stations, which costs nothing";
    const float burnt = 9.9f - Nitro();
    EXPECT_NEAR(burnt, std::floor(moving / 3.0) * 0.1, 0.11) << "moving " << moving << " s";
    // The rest of the tank but a bit: the next payments empty it and the train is handed back.
    auto& service = Get<Services::Currency::NitroService>();
    ASSERT_TRUE(service.TryRemoveNitro(Nitro() - 0.2f));
    auto& refill = Get<UI::RefillNitroPresentation>();
    EXPECT_TRUE(FramesUntil([&] { return Mode() == GameMode::Manual; }, 0.05f, 2000));
    EXPECT_NEAR(Nitro(), 0.0f, 0.001f) << "two portions emptied the tank, the third could not be paid";
    EXPECT_EQ(refill.Requests(), 1) << "the refill offer is asked for once";
    // Pressing the toggle with a dry tank asks again and stays manual.
    Get<Gameplay::GameMode::Nitro::NitroController>().View()->PressButton();
    EXPECT_EQ(Mode(), GameMode::Manual);
    EXPECT_EQ(refill.Requests(), 2);
    auto* gauge = dynamic_cast<Gameplay::UI::Nitro::NitroView*>(Get<Gameplay::GameMode::Nitro::NitroController>().View());
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->LastState(), 1) << "the gauge shows the dry look";
}

// Busy elsewhere: while the map overview is open the autopilot holds the train, and driving view
// again lets it go on.
TEST_F(IdleInScene, TheAutopilotPausesWhileTheMapOverviewIsOpenAndResumesAfter) {
    StartIdle(Data::AutoModeVariant::A);
    ASSERT_EQ(Mode(), GameMode::Idle);
    auto& train = Get<Gameplay::Train::TrainController>();
    auto& player = Get<Gameplay::Player::PlayerController>();
    Frames(5.0f);
    EXPECT_FALSE(train.IdlePaused()) << "driving view: the autopilot runs";
    player.SwitchState<Gameplay::Player::FSM::State::MapOverviewState>();
    Frames(3.0f);
    EXPECT_TRUE(train.IdlePaused()) << "the overview holds the train";
    player.SwitchState<Gameplay::Player::FSM::State::TrainControlState>();
    Frames(3.0f);
    EXPECT_FALSE(train.IdlePaused()) << "back to driving, it goes on";
    EXPECT_EQ(Mode(), GameMode::Idle);
}

// Two faults of the toggle: idle in the nitro variant switched on before the train was handed over
// must not read a missing train, and the text of a manual refill names what really went in.
TEST_F(IdleInScene, NitroBeforeTheTrainIsHandedOverAndARefillNearTheCap) {
    StartGame();
    auto& nitro = Get<Gameplay::GameMode::Nitro::NitroController>();
    Get<Gameplay::GameMode::IdleAutopilot>().SetVariant(Data::AutoModeVariant::B);
    Get<Systems::IdleModeAvailabilitySystem>().SetAvailable(true);
    nitro.Show();
    nitro.View()->PressButton();
    ASSERT_EQ(Mode(), GameMode::Idle);
    Frames(10.0f);
    EXPECT_NEAR(Nitro(), 9.9f, 1e-4f) << "without the train the idle time counts as standing";
    auto& interactor = Get<Gameplay::Train::TrainWorldInteractor>();
    nitro.Start(interactor);
    Frames(10.0f);
    EXPECT_LT(Nitro(), 9.85f) << "once handed over, moving idle time burns fuel";

    Get<Gameplay::GameMode::IGameModeSwitcher>().SwitchTo(GameMode::Manual);
    auto& service = Get<Services::Currency::NitroService>();
    service.AddNitro(9.9f - Nitro());
    interactor.PassengersUnloadedEvent();
    EXPECT_NEAR(Nitro(), 10.0f, 1e-4f) << "only what fits under the cap is added";
    std::vector<std::string> texts;
    for (auto* popup : Engine::SceneManager::FindObjectsOfType<UI::PopupText>()) texts.push_back(popup->Text());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "0.1 L nitro"), texts.end()) << "the text shows the 0.1 that went in, not the full 0.2";
    interactor.PassengersUnloadedEvent();
    EXPECT_NEAR(Nitro(), 10.0f, 1e-4f) << "at the cap nothing more is earned";
}

// The running main quest names a target: the autopilot heads there and the pass hands it to the
// junction choice; leaving idle drops the wish at once.
TEST_F(IdleInScene, TheActiveQuestSteersTheTrainToItsTargetAndThePassGivesItToTheJunctionChoice) {
    StartIdle(Data::AutoModeVariant::A);
    auto& interactor = Get<Gameplay::Train::TrainWorldInteractor>();
    auto& quests = Get<Quests::QuestManager>();
    ASSERT_TRUE(FramesUntil([&] { return quests.MainRunner() && !quests.MainRunner()->GetActiveQuests().empty(); },
                            0.05f, 400))
        << "the first quest of Green starts shortly after play begins";
    auto* step = dynamic_cast<Quests::IIdleQuestStep*>(quests.MainRunner()->GetActiveQuests().front());
    ASSERT_NE(step, nullptr) << "Green's first quest names where to drive";
    const auto wish = step->GetIdleStep();
    ASSERT_NE(wish.Target, nullptr);
    Engine::FrameLoop::RunFrame(0.05f);
    EXPECT_EQ(interactor.IdleNavigationTarget(), wish.Target);
    Get<Gameplay::GameMode::IGameModeSwitcher>().SwitchTo(GameMode::Manual);
    EXPECT_EQ(interactor.IdleNavigationTarget(), nullptr) << "leaving idle clears the wish at once";
}

TEST_F(IdleInScene, HoldingDrainsTheTapFeverRingAndItsBonusesLastWhileEnergyRemains) {
    Services::RemoteConfig::RemoteConfigService::TapFever = true;
    Engine::PlayerPrefs::SetInt("tap_fever_unlocked", 1);
    StartIdle(Data::AutoModeVariant::A);
    auto& controller = Get<Gameplay::GameMode::TapFever::TapFeverController>();
    auto& bonus = Get<Gameplay::GameMode::TapFever::TapFeverBonusProvider>();
    auto& energy = Get<Game::App::Scripts::Runtime::Services::TapFever::TapFeverService>();
    auto* ring = Get<UI::GameplayScreen>().gameObject().GetComponentInChildren<Gameplay::UI::TapFever::TapFeverEnergyIndicatorView>(true);
    ASSERT_NE(ring, nullptr);
    ASSERT_TRUE(controller.IsAvailable());
    EXPECT_TRUE(ring->IsVisible());
    Engine::ScriptedTouches finger;
    finger.Press({Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.4f}).Hold(32.0f).Release();
    finger.Install();
    Frames(5.0f);
    EXPECT_FALSE(controller.IsPaused());
    EXPECT_TRUE(Get<Game::Inputs::InputHandler>().IsPressed);
    EXPECT_TRUE(controller.IsActive());
    EXPECT_FLOAT_EQ(bonus.SpeedBonus(), 1.2f);
    EXPECT_NEAR(energy.Energy(), 25.0f, 0.3f);
    Frames(27.0f);
    EXPECT_FLOAT_EQ(energy.Energy(), 0.0f);
    EXPECT_FALSE(controller.IsActive()) << "the bonus ends with the energy";
    EXPECT_FLOAT_EQ(bonus.SpeedBonus(), 1.0f);
    Frames(10.0f);
    EXPECT_NEAR(energy.Energy(), 10.0f, 0.3f) << "released, it refills at one per second";
    Frames(30.0f);
    EXPECT_FLOAT_EQ(energy.Energy(), 30.0f) << "and stops at the top";
}

// The shop and a station's menu over the driving view take the player's finger: tap fever rests
// while either is open and goes on once it closes.
TEST_F(IdleInScene, TapFeverRestsWhileTheShopOrAStationMenuIsOpen) {
    Services::RemoteConfig::RemoteConfigService::TapFever = true;
    Engine::PlayerPrefs::SetInt("tap_fever_unlocked", 1);
    StartIdle(Data::AutoModeVariant::A);
    auto& controller = Get<Gameplay::GameMode::TapFever::TapFeverController>();
    auto& screen = Get<UI::GameplayScreen>();
    ASSERT_TRUE(controller.IsAvailable());
    Frames(1.0f);
    ASSERT_FALSE(controller.IsPaused());

    screen.OpenShop();
    Frames(0.5f);
    ASSERT_TRUE(screen.Shop()->IsOpen());
    EXPECT_TRUE(controller.IsPaused()) << "the shop is open";
    screen.Shop()->CloseWindow();
    Frames(1.0f);
    EXPECT_FALSE(controller.IsPaused()) << "the shop closed";

    auto& menu = Get<UI::StationMenuPopup>();
    auto stations = Get<Gameplay::World::MapController>().GetAllStations();
    ASSERT_FALSE(stations.empty());
    menu.Show(*stations.front(), false);
    Frames(0.5f);
    ASSERT_TRUE(menu.IsOpen());
    EXPECT_TRUE(controller.IsPaused()) << "a station's menu is open";
    menu.Hide();
    Frames(1.0f);
    EXPECT_FALSE(controller.IsPaused()) << "the menu closed";
}

}  // namespace

// With the resources for a station's upgrade, the idle train that stands at that station opens
// its menu and waits while the player decides; closed, the offer is over for this visit.
TEST_F(IdleInScene, AStationWhoseUpgradeCanStartIsOfferedOncePerVisitWhileTheTrainWaits) {
    StartIdle(Data::AutoModeVariant::A);
    Get<Data::Providers::TrainStatsDataProvider>().AddAllResources(100000);
    auto& menu = Get<Gameplay::Stations::IStationMenu>();
    auto& train = Get<Gameplay::Train::TrainController>();
    auto& upgrades = Get<UI::UpgradeStatsView>();
    ASSERT_TRUE(FramesUntil([&] { return menu.IsOpen(); }, 0.05f, 2400)) << "an offer within two minutes";
    auto* offered = menu.CurrentStation();
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered, Get<Gameplay::World::MapController>().GetPathManager().GetCurrentStation());
    Frames(3.0f);
    EXPECT_TRUE(menu.IsOpen()) << "the offer stays while the player thinks";
    EXPECT_TRUE(train.IdlePaused()) << "and the train waits for the answer";
    EXPECT_TRUE(upgrades.IsHiddenForStationPopup() || !upgrades.IsIdlePlacement());

    menu.Hide();  // the player closes it without buying
    ASSERT_TRUE(FramesUntil([&] { return !train.IdlePaused(); }, 0.05f, 200)) << "closed: the train goes on";
    EXPECT_FALSE(upgrades.IsHiddenForStationPopup());
    // Not offered again on this visit; a later station (or this one, after another) may be.
    auto& paths = Get<Gameplay::World::MapController>().GetPathManager();
    for (int i = 0; i < 400 && paths.GetCurrentStation() == offered; ++i) {
        Engine::FrameLoop::RunFrame(0.05f);
        ASSERT_FALSE(menu.IsOpen() && menu.CurrentStation() == offered) << "offered twice in one visit";
    }
    EXPECT_EQ(Mode(), GameMode::Idle);
}

// While an upgrade-station quest runs, its station is the quest's to offer: the idle train that
// stands there with the upgrade ready is not offered it by the autopilot, while another station
// with an upgrade ready is. The quest's own steering is switched off here, so any menu at the
// quest's station could only be the autopilot's offer.
TEST_F(IdleInScene, TheStationOfARunningUpgradeQuestIsLeftToTheQuestAndOthersAreStillOffered) {
    Engine::PlayerPrefs::SetString(
        Services::SaveLoad::Repository::GAME_STATE_KEY,
        R"({"GameStateData":{"Version":6,"CurrentLocation":"Green","CompletedTutorials":["ShowControlTrainStep",)"
        R"("StopTrainAtFirstStationStep","BoardingPassengersStep","TrainUseUpgradeStationStep",)"
        R"("PlayerSelectPathOnCrossroadsStep","ShowLocationMenuWindowStep"],"LocationQuests":{"Green":{"0":)"
        R"({"CompletedQuests":["1_VisitStation_Police","2_UpgradeStation_Hospital_1","3_UpgradeTrainStats_Speed_2"]}}}}})");
    StartIdle(Data::AutoModeVariant::A);
    auto& quests = Get<Quests::QuestManager>();
    Quests::UpgradeStationMainQuestWorker* quest = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            auto* runner = quests.MainRunner();
            auto active = runner ? runner->GetActiveQuests() : std::vector<Quests::IMainQuestWorker*>{};
            quest = active.empty() ? nullptr : dynamic_cast<Quests::UpgradeStationMainQuestWorker*>(active.front());
            return quest != nullptr;
        },
        0.05f, 400))
        << "the saved progress resumes at the Airport upgrade";
    ASSERT_EQ(quest->QuestId(), "4_UpgradeStation_Airport_2");
    auto* target = quest->TargetStation();
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->IsActive());
    auto& autopilot = Get<Gameplay::GameMode::IdleAutopilot>();
    autopilot.SetRuleLocked<Gameplay::GameMode::Autopilot::Rules::QuestExecutionRule>(false);
    Get<Data::Providers::TrainStatsDataProvider>().AddAllResources(100000);

    auto& menu = Get<Gameplay::Stations::IStationMenu>();
    auto& paths = Get<Gameplay::World::MapController>().GetPathManager();
    auto runnable = [](const Gameplay::Stations::StationController& station) {
        const auto* provider = station.UpgradeViewModel();
        const auto* task = provider ? provider->CurrentTask() : nullptr;
        return task && task->CanRun();
    };
    int standingAtTarget = 0;
    std::vector<Gameplay::Stations::StationController*> offered;
    for (int i = 0; i < 8000 && (standingAtTarget < 40 || offered.empty()); ++i) {
        Engine::FrameLoop::RunFrame(0.05f);
        if (menu.IsOpen()) {
            ASSERT_NE(menu.CurrentStation(), target) << "the quest's station was offered by the autopilot";
            offered.push_back(menu.CurrentStation());
            menu.Hide();  // the player declines; the train drives on
        }
        if (paths.GetCurrentStation() == target && target->IsTrainStayNearStation() && runnable(*target) &&
            !target->IsBoardingLocked())
            ++standingAtTarget;
    }
    EXPECT_GE(standingAtTarget, 40) << "the train stood at the quest's station with its upgrade ready";
    EXPECT_FALSE(offered.empty()) << "another station with an upgrade ready is offered as before";
    EXPECT_FALSE(quest->IsCompleted());
}
