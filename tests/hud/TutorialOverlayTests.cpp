// The tutorial overlay on the real HUD: the cut-out lets touches through only inside the zone
// shown last, the junction lesson's zone lets the way buttons be pressed, a raised button stays pressable over the clear background, the hold message wipes
// to colour with the hold, and the message sits where the step puts it.
#include "support/HudSceneFixture.h"

#include "flow/tutorial/TutorialArrow3D.h"
#include "flow/tutorial/TutorialService.h"
#include "platform/ui/Text.h"
#include "ui/buttons/UIButton.h"
#include "hud/GameplayScreen.h"
#include "hud/HudManager.h"
#include "hud/TutorialScreen.h"
#include "hud/path/SelectPathButton.h"
#include "hud/path/SelectPathViewPanel.h"
#include "ui/tutorial/TutorialMessageWipe.h"

namespace SceneTest {
namespace {

using Game::Runtime::UI::TutorialScreen;
using Zone = TutorialScreen::TypeZone;
using Game::Runtime::Gameplay::World::PathViewData;

Engine::Task<void> Capture(Engine::Task<PathViewData> task, std::optional<PathViewData>* out) {
    *out = co_await std::move(task);
}

class TutorialOverlay : public HudScene {
protected:
    void SetUp() override {
        HudScene::SetUp();
        StartGame();
        hud = &Get<Game::Runtime::UI::HudManager>();
        screen = hud->Tutorial();
        ASSERT_NE(screen, nullptr);
        // The tutorial of a new game would hold the screen: this test draws on it itself.
        Get<Game::Runtime::Systems::TutorialService>().Dispose();
        screen->ResetAllAnimation();
        screen->ClearMsg();
        hud->ShowGameplayScreen();
        hud->ShowTutorialScreen(false);
    }
    Game::Runtime::UI::UIButton& Button() {
        auto* button = Get<Game::Runtime::UI::GameplayScreen>().SettingsButton();
        EXPECT_NE(button, nullptr);
        return *button;
    }
    glm::vec3 CanvasPointOf(const Engine::Component& element) {
        return element.transform().Position();
    }

    Game::Runtime::UI::HudManager* hud = nullptr;
    TutorialScreen* screen = nullptr;
};

TEST_F(TutorialOverlay, TouchesGoThroughTheLastZoneOnlyAndATapOutsideDoesNothing) {
    auto& button = Button();
    int presses = 0;
    auto pressed = button.PressButtonEvent.Subscribe([&presses] { ++presses; });
    const glm::vec2 buttonAt = CentreOf(button);

    // A zone over the button, then a second one elsewhere: both are cut out of the dim layer, but
    // only the second lets touches through.
    screen->ShowClickZone(CanvasPointOf(button), Zone::CIRCLE, {200.0f, 200.0f}, true, false);
    screen->ShowClickZone({540.0f, 300.0f, 0.0f}, Zone::ROUNDED_RECT, {500.0f, 200.0f}, false, false);
    Frames(6);
    EXPECT_TRUE(screen->IsTouchBlocked(buttonAt));
    Tap(buttonAt);
    EXPECT_EQ(presses, 0) << "the first zone is drawn but takes no touches";

    screen->ShowClickZone(CanvasPointOf(button), Zone::ROUNDED_RECT, {260.0f, 200.0f}, true, false);
    Frames(6);
    const auto rect = screen->ClickZoneScreenRect();
    ASSERT_TRUE(rect.has_value());
    EXPECT_FALSE(screen->IsTouchBlocked(buttonAt));
    Tap({rect->x - 40.0f, rect->y - 40.0f});
    EXPECT_EQ(presses, 0) << "a tap outside the zone";
    Tap(buttonAt);
    EXPECT_EQ(presses, 1) << "a tap inside the zone reaches the button below";

    screen->HideClickZone();
    Frames(2);
    EXPECT_FALSE(screen->IsTouchBlocked({rect->x - 40.0f, rect->y - 40.0f}));
}

// The first junction's lesson frames the panel as the step does; a press in the middle of a way
// button must get through (the zone once sat on the panel's bottom edge and took the presses).
TEST_F(TutorialOverlay, TheJunctionLessonsZoneLetsTheWayButtonsBePressed) {
    auto* panel = Get<Game::Runtime::UI::GameplayScreen>().GetChildUIElement<Game::Runtime::UI::SelectPathViewPanel>();
    ASSERT_NE(panel, nullptr);
    std::vector<PathViewData> ways(2);
    ways[0].Bridge.to = 1;
    ways[1].Bridge.to = 2;
    std::optional<PathViewData> picked;
    auto choice = Capture(panel->GetSelectedPathAsync(ways, nullptr), &picked);
    Frames(2);
    ASSERT_EQ(panel->Buttons().size(), 2u);
    screen->ShowClickZone(panel->UIPosition(), Zone::RECT, {1050.0f, 300.0f}, true, false);
    Frames(6);
    for (auto* button : panel->Buttons()) EXPECT_FALSE(screen->IsTouchBlocked(CentreOf(*button)));
    Tap(CentreOf(*panel->Buttons()[1]));
    Frames(2);
    ASSERT_TRUE(picked.has_value()) << "the press reached the way button";
    EXPECT_EQ(picked->Bridge.to, 2);
}

TEST_F(TutorialOverlay, ARaisedButtonTakesTouchesOverTheClearBackgroundAndGoesBackOnReset) {
    auto& button = Button();
    int presses = 0;
    auto pressed = button.PressButtonEvent.Subscribe([&presses] { ++presses; });
    Engine::Transform* parent = button.transform().Parent();
    screen->ShowUIElementOverClearBackground(&button.transform());
    Frames(6);
    EXPECT_EQ(screen->RaisedElement(), &button.transform());
    EXPECT_TRUE(screen->IsTouchBlocked({20.0f, 900.0f}));
    Tap(CentreOf(button));
    EXPECT_EQ(presses, 1);
    // The caller of a clear background puts the element back itself; a reset leaves it.
    screen->ResetAllAnimation();
    EXPECT_NE(button.transform().Parent(), parent);
    TutorialScreen::Reparent(button.transform(), *parent);

    screen->ShowUIElementOverGrayBackground(&button.transform());
    screen->ResetAllAnimation();
    EXPECT_EQ(button.transform().Parent(), parent) << "a remembered element is put back at once";
}

TEST_F(TutorialOverlay, MessagesSitAboveTheBottomAndTypeThemselvesIn) {
    for (float offset : {0.0f, -5.0f}) {
        screen->SetMsg("Hold to move the train", offset);
        Frames(1);
        EXPECT_EQ(screen->Message(), "Hold to move the train");
    }
    screen->SetMsg("Hold to move the train", 0.0f);
    auto* text = screen->gameObject().transform().Find("Content/Message");
    ASSERT_NE(text, nullptr);
    auto* rect = text->gameObject().GetComponent<Engine::Ui::RectTransform>();
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, screen->Height() * 0.25f);
    auto* label = text->gameObject().GetComponent<Engine::Ui::Text>();
    Frames(2);
    EXPECT_GT(label->MaxVisibleCharacters, 0);
    EXPECT_LT(label->MaxVisibleCharacters, label->CharacterCount()) << "still typing";
    Frames(40);
    EXPECT_LT(label->MaxVisibleCharacters, 0) << "all of it shown";
}

TEST_F(TutorialOverlay, TheHoldMessageWipeIsMeasuredOnItsText) {
    auto* wipe = screen->MessageWipe();
    screen->SetHoldMsg("Hold!", 600.0f);
    Frames(1);
    const glm::vec2 size = wipe->CachedTextSize();
    ASSERT_GT(size.x, 0.0f);
    const float inset = (wipe->Rect()->Size().x - size.x) / 2.0f;
    wipe->SetProgress(0.0f);
    EXPECT_NEAR(wipe->Padding().x, inset, 0.01f);
    wipe->SetProgress(1.0f);
    const float full = wipe->Padding().x;
    EXPECT_NEAR(full, inset + size.x, 0.01f);
    wipe->SetProgress(1.5f);
    EXPECT_FLOAT_EQ(wipe->Padding().x, full);
    // A text wider than its area: no inset.
    screen->SetHoldMsg(std::string(200, 'W'), 600.0f);
    wipe->SetProgress(0.0f);
    EXPECT_FLOAT_EQ(wipe->Padding().x, 0.0f);
    wipe->ResetWipe();
    EXPECT_EQ(wipe->Padding(), glm::vec2(0.0f));
}

TEST_F(TutorialOverlay, TheArrowShownOnceBouncesForTwoSecondsAfterHalfASecond) {
    auto& arrow = Get<Game::Runtime::Systems::TutorialArrow3D>();
    arrow.Show({10.0f, 15.0f, 10.0f}, false);
    Frames(4);  // 0.2 s
    EXPECT_FALSE(arrow.IsModelShown());
    Frames(8);  // 0.6 s
    EXPECT_TRUE(arrow.IsModelShown());
    EXPECT_EQ(arrow.transform().Position(), glm::vec3(10.0f, 15.0f, 10.0f));
    Frames(36);  // 2.4 s
    EXPECT_TRUE(arrow.IsModelShown());
    Frames(6);  // 2.7 s
    EXPECT_FALSE(arrow.IsModelShown());

    arrow.Show({0.0f, 15.0f, 0.0f}, true);
    Frames(100);
    EXPECT_TRUE(arrow.IsModelShown()) << "a looping arrow keeps bouncing";
    arrow.Hide();
    EXPECT_FALSE(arrow.IsModelShown());
}

}  // namespace
}  // namespace SceneTest
