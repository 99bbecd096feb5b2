// The HUD's upgrade row follows the driving mode: lowered on screen in idle driving with the idle
// toggle still free to tap, back under the depots' control in manual driving.
#include "app/SceneServices.h"
#include "flow/start/IdleModeAvailabilitySystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/DrivingSceneFixture.h"
#include "support/IdleToggle.h"
#include "train/autopilot/IdleAutopilot.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/mode/IGameModeSwitcher.h"
#include "train/nitro/NitroController.h"
#include "train/nitro/NitroService.h"
#include "hud/idle/NitroViewBase.h"
#include "hud/windows/progress/UpgradeStatsButton.h"
#include "hud/windows/progress/UpgradeStatsView.h"
#include "hud/GameplayScreen.h"

#include <gtest/gtest.h>


namespace {

using namespace Game::Runtime;
using Gameplay::GameMode::GameMode;

class IdleUpgradePanel : public SceneTest::DrivingScene {
protected:
    void OpenIdleMode(Data::AutoModeVariant variant) {
        StartGame();
        TestSupport::ShowIdleToggle(GameScope(), variant);
        Frames(1.0f);  // the toggle pops in
    }
    static Engine::Component* Toggle() {
        return dynamic_cast<Engine::Component*>(Get<Gameplay::GameMode::Nitro::NitroController>().View());
    }
    void TapToggle() {
        ASSERT_NE(Toggle(), nullptr) << "the idle toggle is on the screen";
        const glm::vec2 at = CentreOf(*Toggle());
        Engine::GameObject* hit = Engine::Ui::UiSystem::Raycast(at);
        ASSERT_TRUE(hit && hit->transform().IsChildOf(Toggle()->transform()))
            << "the idle toggle is covered by " << (hit ? hit->Name() : std::string("nothing"));
        Tap(*Toggle());
    }
    static GameMode Mode() { return Get<Gameplay::GameMode::IGameModeSwitcher>().CurrentMode(); }
    static UI::UpgradeStatsView& Panel() { return Get<UI::UpgradeStatsView>(); }
    static glm::vec2 Lowered() { return Panel().IdleBasePosition() + glm::vec2(0.0f, Panel().IdleYOffset()); }
};

TEST_F(IdleUpgradePanel, IdleLowersTheRowOnScreenAndManualDrivingPutsItAway) {
    OpenIdleMode(Data::AutoModeVariant::A);
    const glm::vec2 base = Panel().IdleMoveRootPosition();
    EXPECT_FALSE(Panel().IsButtonsShown()) << "away from a depot the row is put away";

    TapToggle();
    ASSERT_EQ(Mode(), GameMode::Idle);
    Frames(0.6f);
    EXPECT_TRUE(Panel().IsIdlePlacement());
    EXPECT_TRUE(Panel().IsButtonsShown());
    EXPECT_EQ(Panel().IdleBasePosition(), base);
    EXPECT_EQ(Panel().IdleMoveRootPosition(), Lowered());
    const glm::vec4 card = Panel().Button(0).gameObject().GetComponent<Engine::Ui::RectTransform>()->ScreenRect();
    EXPECT_LT(card.y, Engine::Screen::Height()) << "the lowered cards still peek out";
    EXPECT_TRUE(Panel().Button(0).gameObject().ActiveInHierarchy());

    // An upgrade quest's depot stop raises the row and lets it down again.
    Panel().ShowIdleAtStation();
    Frames(0.6f);
    EXPECT_EQ(Panel().IdleMoveRootPosition(), base);
    Panel().HideIdleAtStation();
    Frames(0.6f);
    EXPECT_EQ(Panel().IdleMoveRootPosition(), Lowered());
    EXPECT_TRUE(Panel().IsIdlePlacement()) << "the depot stop leaves idle placement on";

    TapToggle();  // the toggle is still free to tap over the lowered row
    ASSERT_EQ(Mode(), GameMode::Manual);
    Frames(0.6f);
    EXPECT_FALSE(Panel().IsIdlePlacement());
    EXPECT_FALSE(Panel().IsButtonsShown());
    EXPECT_EQ(Panel().IdleMoveRootPosition(), base) << "back on its place for the next depot";
}

TEST_F(IdleUpgradePanel, LeavingIdleInADepotKeepsTheRowShownOnItsPlace) {
    OpenIdleMode(Data::AutoModeVariant::A);
    const glm::vec2 base = Panel().IdleMoveRootPosition();
    TapToggle();
    ASSERT_EQ(Mode(), GameMode::Idle);
    Frames(0.6f);
    Panel().SetAtUpgradeStation(true);  // as the depot's trigger does
    Get<Gameplay::GameMode::IGameModeSwitcher>().SwitchTo(GameMode::Manual);
    Frames(0.6f);
    EXPECT_TRUE(Panel().IsButtonsShown()) << "the depot governs the row from here on";
    EXPECT_EQ(Panel().IdleMoveRootPosition(), base);
}

TEST_F(IdleUpgradePanel, TheNitroVariantWithADryTankLeavesTheRowWhereItIs) {
    struct Case {
        float nitroLeft;
        bool lowered;
    };
    for (auto [nitroLeft, lowered] : std::initializer_list<Case>{{0.0f, false}, {0.5f, true}}) {
        SCOPED_TRACE(nitroLeft);
        if (!Playing()) OpenIdleMode(Data::AutoModeVariant::B);
        auto& switcher = Get<Gameplay::GameMode::IGameModeSwitcher>();
        switcher.SwitchTo(GameMode::Manual);
        Frames(0.6f);
        auto& nitro = Get<Services::Currency::NitroService>();
        nitro.TryRemoveNitro(nitro.Nitro());
        nitro.AddNitro(nitroLeft);
        const glm::vec2 before = Panel().IdleMoveRootPosition();
        switcher.SwitchTo(GameMode::Idle);
        Frames(0.6f);
        EXPECT_EQ(Panel().IsIdlePlacement(), lowered);
        EXPECT_EQ(Panel().IsButtonsShown(), lowered);
        EXPECT_EQ(Panel().IdleMoveRootPosition(), lowered ? Lowered() : before);
    }
}

// The row the mode moves is the one of the scene on screen: after a location change the next
// scene's row follows the switches, and the row left behind is gone with its scene.
TEST_F(IdleUpgradePanel, TheNextLocationsRowFollowsTheMode) {
    OpenIdleMode(Data::AutoModeVariant::A);
    Engine::Handle<UI::UpgradeStatsView> left(&Panel());
    ASSERT_TRUE(Game::App::LiveStartup()->TryLeaveLocation(1));
    // The next location's world is read on a worker: wait for its start by what it is, not by frames.
    ASSERT_TRUE(FramesUntilWorkersDone([&left] {
        auto* startup = Game::App::LiveStartup();
        return Playing() && !left.Get() && startup && startup->IsInitialized();
    }, 0.1f));
    Frames(1.0f);
    ASSERT_EQ(Mode(), GameMode::Manual) << "every scene starts in manual driving";
    const glm::vec2 base = Panel().IdleMoveRootPosition();
    auto& switcher = Get<Gameplay::GameMode::IGameModeSwitcher>();
    switcher.SwitchTo(GameMode::Idle);
    Frames(0.6f);
    EXPECT_TRUE(Panel().IsIdlePlacement());
    EXPECT_TRUE(Panel().IsButtonsShown());
    EXPECT_EQ(Panel().IdleMoveRootPosition(), Lowered());
    switcher.SwitchTo(GameMode::Manual);
    Frames(0.6f);
    EXPECT_FALSE(Panel().IsIdlePlacement());
    EXPECT_EQ(Panel().IdleMoveRootPosition(), base);
}

TEST_F(IdleUpgradePanel, WindowsStandOverTheRow) {
    StartGame();
    Panel().TryShowPanel();
    Frames(0.6f);
    ASSERT_TRUE(Panel().IsButtonsShown());
    // The screen draws its children in order: the row must come before every layer of windows.
    const Engine::Transform* row = &Panel().transform();
    while (row->Parent() && !row->Parent()->gameObject().GetComponent<UI::GameplayScreen>()) row = row->Parent();
    const Engine::Transform* screen = row->Parent();
    ASSERT_NE(screen, nullptr);
    for (const char* layer : {"FullscreenWindows", "RewardFlights", "Windows"}) {
        const Engine::Transform* windows = screen->Find(layer);
        ASSERT_NE(windows, nullptr) << layer;
        EXPECT_LT(row->GetSiblingIndex(), windows->GetSiblingIndex()) << "the upgrade row is drawn over " << layer;
    }
}

}  // namespace
