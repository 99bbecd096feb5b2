// What the train asks of the HUD, answered by the real screen in the running game: the stats
// panel's + buttons open the shop at their own section, and the idle train waits while the shop
// or the depot covers the driving view.
#include "support/GameSceneFixture.h"

#include "customization/CustomizationFlow.h"
#include "customization/ui/CustomizationOpenButton.h"
#include "customization/ui/CustomizationWindow.h"
#include "frame/remote/AutoModeVariant.h"
#include "hud/GameplayScreen.h"
#include "economy/ui/shop/ShopWindow.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiSystem.h"
#include "train/TrainController.h"
#include "train/player/PlayerStatsViewPanel.h"
#include "ui/buttons/UIButton.h"
// After the depot's headers, whose names of the UI namespace it would shadow.
#include "support/IdleToggle.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::Runtime;

class TrainHudScene : public SceneTest::GameScene {
protected:
    void SetUp() override {
        GameScene::SetUp();
        // The HUD routes fingers to the buttons they come down on, on a phone-sized screen.
        Engine::Screen::SetSize(540, 960);
        Engine::Ui::UiSystem::Install();
        StartGame();
        Frames(1.5f);  // past the scene's fade-in: the HUD takes presses
    }
    void TearDown() override {
        Engine::Input::SetFrame({});
        GameScene::TearDown();
        Engine::Ui::UiSystem::Uninstall();
    }

    static UI::GameplayScreen& Screen() { return Get<UI::GameplayScreen>(); }
    // A finger down and up over an element where it is drawn.
    static void Tap(const Engine::Component& element) {
        const glm::vec4 r = element.gameObject().GetComponent<Engine::Ui::RectTransform>()->ScreenRect();
        const glm::vec2 point{r.x + r.z * 0.5f, r.y + r.w * 0.5f};
        Engine::Input::SetFrame({{3, point, {0.0f, 0.0f}, Engine::TouchPhase::Began}});
        Engine::FrameLoop::RunFrame(0.02f);
        Engine::Input::SetFrame({{3, point, {0.0f, 0.0f}, Engine::TouchPhase::Ended}});
        Engine::FrameLoop::RunFrame(0.02f);
        Engine::Input::SetFrame({});
        Engine::FrameLoop::RunFrame(0.02f);
    }
};

TEST_F(TrainHudScene, TheStatsPanelsBuyButtonsOpenTheShopScrolledToTheirOwnSection) {
    auto* stats = Screen().PlayerStats();
    auto* shop = Screen().Shop();
    ASSERT_TRUE(stats && shop && shop->_scrollRect && shop->_coinsSection && shop->_gemsSection);
    struct Case {
        const char* name;
        Engine::Ui::Button* button;
        Engine::Ui::RectTransform* section;
        Engine::Ui::RectTransform* other;
    };
    for (const Case& c : {Case{"coins", stats->MoneyBuyButton(), shop->_coinsSection, shop->_gemsSection},
                          Case{"gems", stats->GemsBuyButton(), shop->_gemsSection, shop->_coinsSection}}) {
        ASSERT_TRUE(c.button && c.button->gameObject().ActiveInHierarchy()) << c.name;
        Tap(*c.button);
        ASSERT_TRUE(shop->IsOpen()) << c.name;
        Frames(1.5f);  // the opening, then the scroll
        // Where the open shop's sections rest; a press scrolled to the other one would miss.
        const float goal = shop->GoalPositionFor(*c.section, UI::ShopWindow::ScrollOffset);
        ASSERT_GT(std::abs(goal - shop->GoalPositionFor(*c.other, UI::ShopWindow::ScrollOffset)), 0.02f) << c.name;
        EXPECT_NEAR(shop->_scrollRect->VerticalNormalizedPosition(), goal, 0.005f) << c.name;
        shop->CloseWindow();
        Frames(1.0f);
        ASSERT_FALSE(shop->IsOpen()) << c.name;
    }
}

TEST_F(TrainHudScene, TheIdleTrainWaitsWhileTheShopOrTheDepotCoversTheDrivingView) {
    auto* toggle = TestSupport::ShowIdleToggle(GameScope(), Data::AutoModeVariant::A);
    ASSERT_NE(toggle, nullptr);
    toggle->PressButton();
    auto& train = Get<Gameplay::Train::TrainController>();
    Frames(5.0f);
    ASSERT_FALSE(train.IdlePaused()) << "driving view: the autopilot runs";

    Screen().OpenShop();
    Frames(1.0f);
    ASSERT_TRUE(Screen().Shop()->IsOpen());
    EXPECT_TRUE(train.IdlePaused()) << "the shop holds the train";
    Screen().Shop()->CloseWindow();
    Frames(1.0f);
    EXPECT_FALSE(train.IdlePaused()) << "the shop closed";

    auto& depot = Get<Gameplay::Customization::CustomizationFlow>();
    Screen().CustomizationButton()->_button->PressButtonEvent();
    ASSERT_TRUE(FramesUntil([&] { return depot.IsOpen(); }, 0.05f));
    Frames(0.5f);
    EXPECT_TRUE(train.IdlePaused()) << "the depot holds the train";
    Screen().Customization()->_closeButton->PressButtonEvent();
    ASSERT_TRUE(FramesUntil([&] { return !depot.IsOpen() && !depot.IsBusy(); }, 0.05f));
    Frames(1.0f);
    EXPECT_FALSE(train.IdlePaused()) << "the depot closed";
}

}  // namespace
