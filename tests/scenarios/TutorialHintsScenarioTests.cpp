// The one-time hints of the whole game, run after run on one data folder as a player meets them:
// the idle-mode and tap-fever hints show once ever, the map-overview hint once per run of the app,
// and a tap-fever hint cut short gives the player back everything it held.
#include "composition/GameStartup.h"
#include "app/SceneServices.h"
#include "composition/boot/GameEntry.h"
#include "economy/offers/OfferFeatureSystem.h"
#include "flow/start/IdleModeAvailabilitySystem.h"
#include "frame/providers/TutorialDataProvider.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/app/Application.h"
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/host/RunReport.h"
#include "platform/input/ScriptedTouches.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsFixture.h"
#include "platform/scene/SceneLoader.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/sdk/StoreSdk.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/localization/LocKeys.h"
#include "shared/time/PlayerTimeService.h"
#include "support/IdleToggle.h"
#include "support/ReturningPlayer.h"
#include "train/TrainController.h"
#include "train/autopilot/IAutopilotRule.h"
#include "train/autopilot/IdleAutopilot.h"
#include "train/autopilot/OpportunisticStationUpgradeRule.h"
#include "train/autopilot/QuestExecutionRule.h"
#include "train/input/MapOverviewState.h"
#include "train/input/PlayerController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/mode/IGameModeSwitcher.h"
#include "train/nitro/NitroController.h"
#include "train/tapfever/TapFeverController.h"
#include "ui/buttons/UIButton.h"
#include "hud/GameplayScreen.h"
#include "hud/HudButtonsController.h"
#include "hud/HudManager.h"
#include "hud/TutorialScreen.h"
#include "hud/idle/NitroViewBase.h"
#include "ui/tutorial/TutorialPointer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Game::Runtime;
using Gameplay::GameMode::GameMode;
namespace Rules = Gameplay::GameMode::Autopilot::Rules;

// Runs of the whole game, one after another on one data folder, each booted as the app boots.
class TutorialHints : public testing::Test {
protected:
    void SetUp() override { TestSupport::SeedTutorialDone(dir.Path()); }
    void TearDown() override {
        if (app) Quit();
    }

    void Launch() {
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
        Engine::Async::Install();
        Engine::Physics::Install();
        Engine::Tween::Install();
        Engine::Ui::UiSystem::Install();
        Engine::Application::Reset();
        Engine::StoreSdk::Reset();
        Services::Economy::OfferFeatureSystem::ResetSession();
        Engine::AnalyticsSink::SetFileEnabled(false);
        Services::RemoteConfig::RemoteConfigService::RestoreDefaults();
        Services::RemoteConfig::RemoteConfigService::TapFever = tapFever;
        ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.Path()));
        if (tapFeverUnlocked) Engine::PlayerPrefs::SetInt("tap_fever_unlocked", 1);
        app.emplace(nullptr, "app");
        Boot::GameEntry::Install(*app);
        app->Build();
        Engine::SceneLoader::SetAppContainer(&*app);
        Engine::SceneLoader::Load(Boot::GameEntry::BOOT_SCENE);
        ASSERT_TRUE(FramesUntil(Playing, 0.1f, 600)) << "the game starts";
    }
    // Going to the background for good: the game saves as on a pause, then the app ends.
    void Quit() {
        touches.reset();
        Engine::Application::SimulatePause(true);
        FramesUntil([] { return !Boot::GameEntry::IsSaving(); }, 0.0f, 2000);
        Engine::SceneLoader::UnloadAll();
        Engine::SceneLoader::ClearRegistrations();
        Engine::SceneManager::UnloadAll();
        Engine::Ui::UiSystem::Uninstall();
        Engine::Tween::Uninstall();
        Engine::Physics::Uninstall();
        Engine::Async::Uninstall();
        app->Dispose();
        app.reset();
        Engine::SceneLoader::SetAppContainer(nullptr);
        Engine::PlayerPrefs::Close();
        Engine::Application::Reset();
        Engine::RunReport::Clear();
        Services::Analytics::GameAnalyticsService::Reset();
        Engine::AnalyticsSink::SetFileEnabled(true);
        Engine::StoreSdk::Reset();
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
    }

    static bool FramesUntil(const std::function<bool()>& done, float dt = 0.05f, int limit = 400) {
        for (int i = 0; i < limit && !done(); ++i) {
            Engine::FrameLoop::RunFrame(dt);
            if (!done()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    static void Frames(float seconds, float dt = 0.05f) {
        for (float t = 0.0f; t < seconds; t += dt) Engine::FrameLoop::RunFrame(dt);
    }
    static bool Playing() { return Game::App::LiveStartup() && Game::App::LiveStartup()->IsInitialized(); }
    template <class T>
    static T& Get() {
        return Game::App::LiveStartup()->Scope()->Resolve<T>();
    }
    static UI::TutorialScreen& Overlay() { return *Get<UI::HudManager>().Tutorial(); }
    static bool OverlayShown() { return Overlay().IsActive(); }
    static bool Recorded(std::string_view stepClass) {
        return Get<Data::Providers::TutorialDataProvider>().IsStepCompleted(std::string(stepClass));
    }

    // A finger on the screen, scripted from now on.
    Engine::ScriptedTouches& Finger() {
        if (!touches) {
            touches.emplace();
            touches->Install();
        }
        return *touches;
    }
    void Tap(glm::vec2 at) {
        Finger().Tap(at);
        FramesUntil([this] { return touches->Done(); });
        Frames(0.1f);
    }
    static glm::vec2 CentreOf(const Engine::Component& element) {
        const glm::vec4 r = element.gameObject().GetComponent<Engine::Ui::RectTransform>()->ScreenRect();
        return {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
    }
    static glm::vec2 ScreenMiddle() { return {Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.45f}; }

    // Idle mode opens as its unlock opens it: the toggle appears and the train is handed over.
    static void OpenIdleMode() {
        TestSupport::ShowIdleToggle(*Game::App::LiveStartup()->Scope(), Data::AutoModeVariant::A);
    }
    void TapIdleToggle() {
        auto* toggle = dynamic_cast<Engine::Component*>(Get<Gameplay::GameMode::Nitro::NitroController>().View());
        ASSERT_NE(toggle, nullptr) << "the idle toggle is on the screen";
        Tap(CentreOf(*toggle));
    }
    static GameMode Mode() { return Get<Gameplay::GameMode::IGameModeSwitcher>().CurrentMode(); }
    void TapOverviewButton(bool open) {
        auto* buttons = Get<UI::GameplayScreen>().HudButtons();
        ASSERT_NE(buttons, nullptr);
        auto* button = open ? buttons->OpenOverviewModeButton : buttons->CloseOverviewModeButton;
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject().ActiveInHierarchy())
            << (open ? "the overview button" : "the driving-view button");
        Tap(CentreOf(*button));
    }
    static bool InOverview() {
        return Get<Gameplay::Player::PlayerController>().IsIn<Gameplay::Player::FSM::State::MapOverviewState>();
    }

    // A player past the idle-mode hint switches idle on: tap fever unlocks after half a minute of
    // idle driving (at once once unlocked), and its hint appears with it.
    void OfferTapFever() {
        Get<Data::Providers::TutorialDataProvider>().CompletedTutorStep("IdleModeTutorialStep");
        OpenIdleMode();
        TapIdleToggle();
    }
    static bool WaitForTapFeverHint() { return FramesUntil(TapFeverHintShown, 0.1f, 400); }
    static bool TapFeverHintShown() {
        return OverlayShown() && Overlay().HoldMessage() == LocKeys::HoldTheScreenToSpeedUp();
    }
    template <class Rule>
    static bool RuleOn() {
        for (auto* rule : Get<Gameplay::GameMode::IdleAutopilot>().Rules())
            if (dynamic_cast<Rule*>(rule)) return rule->IsLocked();
        ADD_FAILURE() << "the autopilot has no such rule";
        return false;
    }
    // What the tap-fever hint holds back while it teaches.
    struct Held {
        bool timers, autopilot, upgradeRule, questRule, movement;
        bool operator==(const Held&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Held& h) {
            return out << "timers " << h.timers << ", autopilot " << h.autopilot << ", upgrade rule off "
                       << h.upgradeRule << ", quest rule off " << h.questRule << ", movement locked " << h.movement;
        }
    };
    static Held WhatIsHeld() {
        return {Get<Services::PlayerTime::PlayerTimeService>().IsPaused(),
                Get<Gameplay::GameMode::IdleAutopilot>().IsPaused(), !RuleOn<Rules::OpportunisticStationUpgradeRule>(),
                !RuleOn<Rules::QuestExecutionRule>(), Get<Gameplay::Train::TrainController>().IsMovementLocked()};
    }

    bool tapFever = false;
    bool tapFeverUnlocked = false;  // unlocked in an earlier run: it appears as soon as idle is on
    PrefsTest::TempDir dir;
    std::optional<Engine::Di::Container> app;
    std::optional<Engine::ScriptedTouches> touches;
};

TEST_F(TutorialHints, TheIdleModeAndTapFeverHintsShowOnceEverAcrossRestarts) {
    // The two hints differ only in how their feature appears, what the overlay asks and what the
    // player does to finish it.
    struct Case {
        const char* stepClass;
        bool tapFever;
        std::function<void()> offer;        // the feature appears as in play
        std::function<std::string()> asks;  // the overlay's message
        std::function<void()> answer;       // the player does what it asks
    };
    const std::vector<Case> cases{
        {"IdleModeTutorialStep", false, [] { OpenIdleMode(); }, [] { return LocKeys::TurnOnAutoModeToLetThe(); },
         [this] {
             // The cut-out frames the toggle, not the screen the toggle sits in.
             auto* toggle = dynamic_cast<Engine::Component*>(Get<Gameplay::GameMode::Nitro::NitroController>().View());
             ASSERT_NE(toggle, nullptr);
             EXPECT_FALSE(Overlay().IsTouchBlocked(CentreOf(*toggle)));
             EXPECT_TRUE(Overlay().IsTouchBlocked(ScreenMiddle())) << "a tap beside the toggle does nothing";
             TapIdleToggle();
             EXPECT_EQ(Mode(), GameMode::Idle) << "the tap through the cut-out switched idle on";
         }},
        {"TapFeverTutorialStep", true, [this] { OfferTapFever(); }, [] { return LocKeys::HoldTheScreenToSpeedUp(); },
         [this] {
             Frames(1.2f);  // the message reads for a second before holding counts
             Finger().HoldAt(ScreenMiddle(), 2.6f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stepClass);
        TestSupport::SeedTutorialDone(dir.Path());
        tapFever = c.tapFever;
        Launch();
        c.offer();
        auto showing = [&] {
            auto& overlay = Overlay();
            return overlay.IsActive() && (overlay.Message() == c.asks() || overlay.HoldMessage() == c.asks());
        };
        ASSERT_TRUE(FramesUntil(showing, 0.1f, 400)) << "the hint shows when its feature first appears";
        EXPECT_FALSE(Recorded(c.stepClass)) << "not done while it shows";
        c.answer();
        ASSERT_TRUE(FramesUntil([&] { return Recorded(c.stepClass); }, 0.05f, 200)) << "answered, it is done";
        EXPECT_FALSE(FramesUntil(OverlayShown, 0.05f, 20)) << "and the overlay is gone";
        Quit();

        // The next run on the same save: the feature appears again, the hint does not.
        Launch();
        EXPECT_TRUE(Recorded(c.stepClass)) << "the save kept it";
        c.offer();
        EXPECT_FALSE(FramesUntil(OverlayShown, 0.05f, 120)) << "not shown a second time";
        Quit();
    }
}

TEST_F(TutorialHints, TheMapOverviewHintShowsOncePerRunOfTheApp) {
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        Launch();
        TapOverviewButton(true);
        ASSERT_TRUE(InOverview());
        ASSERT_TRUE(FramesUntil([] { return OverlayShown() && Overlay().Pointer()->IsInfinityShown(); }, 0.05f, 40))
            << "the first visit of the run shows the hint";
        Tap(ScreenMiddle());
        EXPECT_FALSE(OverlayShown()) << "a touch ends it";
        TapOverviewButton(false);
        ASSERT_FALSE(InOverview());
        TapOverviewButton(true);
        ASSERT_TRUE(InOverview());
        EXPECT_FALSE(FramesUntil(OverlayShown, 0.05f, 40)) << "not twice in one run";
        Quit();
    }
}

// Cut short by the map overview (whose hint takes the overlay): the tap-fever hint gives back the
// rules and the timers it held, the overview's own pause of the timers stays until it closes,
// and the hint is offered again later.
TEST_F(TutorialHints, ATapFeverHintCutShortByTheMapOverviewGivesBackWhatItHeld) {
    tapFever = tapFeverUnlocked = true;
    Launch();
    OfferTapFever();
    ASSERT_TRUE(WaitForTapFeverHint());
    Frames(1.2f);
    EXPECT_EQ(WhatIsHeld(), (Held{true, true, true, true, true})) << "the hint holds all five";
    // A short press fades the dim screen and hands the train back; let go, the player turns to the map.
    Finger().HoldAt(ScreenMiddle(), 0.8f);
    FramesUntil([this] { return touches->Done(); });
    Frames(1.2f);
    EXPECT_EQ(WhatIsHeld(), (Held{true, false, true, true, false}))
        << "pressed once: the autopilot and the train go on";
    ASSERT_TRUE(TapFeverHintShown()) << "released before two seconds: the hint waits";
    TapOverviewButton(true);
    ASSERT_TRUE(InOverview());
    Frames(0.5f);
    EXPECT_TRUE(Overlay().Pointer()->IsInfinityShown()) << "the overview's hint has the overlay";
    EXPECT_TRUE(Overlay().HoldMessage().empty()) << "the tap-fever message is gone";
    const Held inOverview = WhatIsHeld();
    EXPECT_TRUE(inOverview.timers) << "the overview pauses the timers itself";
    EXPECT_FALSE(inOverview.upgradeRule) << "the rules are back";
    EXPECT_FALSE(inOverview.questRule);
    EXPECT_FALSE(inOverview.movement);
    Tap(ScreenMiddle());
    TapOverviewButton(false);
    Frames(0.5f);
    EXPECT_EQ(WhatIsHeld(), (Held{false, false, false, false, false})) << "back to driving, nothing is held";
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Recorded("TapFeverTutorialStep")) << "a hint cut short is not done";

    // Idle off and on again: tap fever appears again, and so does its hint.
    TapIdleToggle();
    ASSERT_EQ(Mode(), GameMode::Manual);
    TapIdleToggle();
    ASSERT_TRUE(WaitForTapFeverHint()) << "offered again";
    Frames(1.2f);
    Finger().HoldAt(ScreenMiddle(), 2.6f);
    ASSERT_TRUE(FramesUntil([] { return Recorded("TapFeverTutorialStep"); }, 0.05f, 200));
    Frames(0.5f);
    EXPECT_EQ(WhatIsHeld(), (Held{false, false, false, false, false}));
}

// Torn down with its scene (a change of location) while the hint holds everything: nothing of the
// old scene is touched again, the next scene plays freely and offers the hint anew.
TEST_F(TutorialHints, ATapFeverHintCancelledWithItsSceneLeavesTheNextSceneFree) {
    tapFever = tapFeverUnlocked = true;
    Launch();
    OfferTapFever();
    ASSERT_TRUE(WaitForTapFeverHint());
    Frames(1.2f);
    ASSERT_EQ(WhatIsHeld(), (Held{true, true, true, true, true}));
    auto* before = Game::App::LiveStartup();
    ASSERT_TRUE(Game::App::LiveStartup()->TryLeaveLocation(0)) << "Green again, as the locations map would";
    ASSERT_TRUE(FramesUntil([before] { return Playing() && Game::App::LiveStartup() != before; }, 0.1f, 600));
    Frames(1.0f);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Recorded("TapFeverTutorialStep"));
    OpenIdleMode();
    if (Mode() != GameMode::Idle) TapIdleToggle();
    ASSERT_TRUE(WaitForTapFeverHint()) << "the new scene offers the hint again";
    Frames(1.2f);
    Finger().HoldAt(ScreenMiddle(), 2.6f);
    ASSERT_TRUE(FramesUntil([] { return Recorded("TapFeverTutorialStep"); }, 0.05f, 200));
    Frames(0.5f);
    EXPECT_EQ(WhatIsHeld(), (Held{false, false, false, false, false}));
}

}  // namespace
