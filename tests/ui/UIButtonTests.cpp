// The game button through real touches: a non-interactable button pulses and raises nothing, a
// held button repeats after its start delay, hidden and fading-in buttons take no touches, and
// each style takes its own face.
#include "support/HudWorld.h"
#include "ui/buttons/PressEffect.h"
#include "ui/look/UiLook.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace {

using namespace RailtripTest;
using Game::Runtime::UI::ButtonBuilder;
using Game::Runtime::UI::ButtonSpec;
using Game::Runtime::UI::PressEffect;
using Game::Runtime::UI::UIButton;

// Builds a button through the same builder the game has, inside the gameplay screen's own
// rectangle, which must exist. The HUD owns the button, so the reference must not be used after
// the HUD is gone.
UIButton& MakeButton(HudWorld& hud, const char* name = "TestButton") {
    ButtonSpec spec;
    spec.Text = "Go";
    spec.Anchor = {0.5f, 0.5f};
    spec.Position = {0.0f, -300.0f};
    auto& parent = *hud.gameplay->gameObject().GetComponent<Engine::Ui::RectTransform>();
    auto& button = ButtonBuilder::Create(parent, name, spec);
    hud.Frames(1);  // laid out once, so its place on the screen is known
    return button;
}

}  // namespace

TEST(UIButtonPress, ANonInteractableButtonPulsesButRaisesNothing) {
    HudWorld hud;
    UIButton& button = MakeButton(hud);
    int presses = 0;
    // The counter is captured by reference and declared before the subscription, so it is still
    // there for any press the handler gets.
    auto subscription = button.PressButtonEvent.Subscribe([&presses] { ++presses; });
    button.SetInteractable(false);
    hud.Tap(HudWorld::CentreOf(button));
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(button.gameObject().GetComponent<PressEffect>()->IsPulsing()) << "the pulse still plays";
    EXPECT_TRUE(button.IsActive()) << "the look and the touches stay";
    // The same button and the same subscription go on from here, so the one press counted at the
    // end shows that the block was lifted and that the earlier tap was not kept for later.
    button.SetInteractable(true);
    hud.Seconds(0.3f);
    hud.Tap(HudWorld::CentreOf(button));
    EXPECT_EQ(presses, 1);
}

TEST(UIButtonPress, AHeldButtonRepeatsOnlyWhenAllowedAndAfterItsStartDelay) {
    struct Case {
        bool allow;
        float hold;       // seconds the finger stays down
        int repeats;      // presses before the finger lifts
    };
    // Holding for 0.5 s gives no repeat, 1.1 s gives one and 2.2 s gives three, so the start delay
    // ends between 0.5 and 1.1 s. The last row holds just as long with repeats forbidden. Each row
    // builds its own HUD, so no hold or count carries over.
    for (const Case c : {Case{true, 0.5f, 0}, Case{true, 1.1f, 1}, Case{true, 2.2f, 3}, Case{false, 2.2f, 0}}) {
        HudWorld hud;
        UIButton& button = MakeButton(hud);
        button.IsAllowAutoClick = c.allow;
        int presses = 0;
        auto subscription = button.PressButtonEvent.Subscribe([&presses] { ++presses; });
        const glm::vec2 at = HudWorld::CentreOf(button);
        hud.Press(at);
        hud.Seconds(c.hold);
        EXPECT_EQ(presses, c.repeats) << "allow " << c.allow << " hold " << c.hold;
        hud.Release(at);
        // The lift adds one press whatever came before: 3 + 1 = 4 for the long hold, and 0 + 1 = 1
        // where repeats are forbidden.
        EXPECT_EQ(presses, c.repeats + 1) << "the lift over the button is the ordinary click";
        EXPECT_FALSE(button.IsHolding());
    }
}

TEST(UIButtonVisibility, HiddenAndFadingInButtonsTakeNoTouches) {
    HudWorld hud;
    UIButton& button = MakeButton(hud);
    int presses = 0;
    auto subscription = button.PressButtonEvent.Subscribe([&presses] { ++presses; });
    // No frame runs between this call and the checks, so both flags must change inside Hide itself
    // and not at the end of the fade.
    button.Hide();
    EXPECT_FALSE(button.IsActive()) << "touches stop at once";
    EXPECT_FALSE(button.IsShowView);
    hud.Tap(HudWorld::CentreOf(button));
    EXPECT_EQ(presses, 0);

    // Shown again within the fade-out: the fade jumps to 0 and the fade-in starts from there.
    button.Show();
    EXPECT_FLOAT_EQ(button.CanvasGroup().Alpha, 0.0f);
    EXPECT_FALSE(button.IsActive()) << "not until the fade-in ends";
    // The fade-in is still going after 0.05 s and over after 0.15 s in total. Touches come back
    // only with its end.
    hud.Seconds(0.05f);
    EXPECT_FALSE(button.IsActive());
    hud.Seconds(0.1f);
    EXPECT_TRUE(button.IsActive());
    EXPECT_FLOAT_EQ(button.CanvasGroup().Alpha, 1.0f);
    // A second fade-in would take the touches away again, so this call must leave a fully shown
    // button as it is.
    button.Show();
    EXPECT_TRUE(button.IsActive()) << "showing a shown button keeps its touches";
    hud.Tap(HudWorld::CentreOf(button));
    EXPECT_EQ(presses, 1);
}

TEST(UIButtonStyle, EachStyleTakesItsFaceAndSimpleKeepsTheLastOne) {
    HudWorld hud;
    UIButton& button = MakeButton(hud);
    auto* face = button.gameObject().GetComponent<Engine::Ui::Image>();
    // The order of the rows matters: one button goes through all of them, and Simple expects the
    // yellow face only because Yellow came just before it. The value 42 is no named style here and
    // falls back to green.
    struct Case {
        UIButton::ButtonStyle style;
        const char* sprite;
    };
    using S = UIButton::ButtonStyle;
    for (const Case c : {Case{S::Green, "ui/button_green"}, Case{S::Red, "ui/button_red"}, Case{S::Blue, "ui/button_blue"},
                         Case{S::Gray, "ui/button_gray"}, Case{S::Pink, "ui/button_pink"},
                         Case{S::Purple, "ui/button_purple"}, Case{S::Yellow, "ui/button_yellow"},
                         Case{S::Simple, "ui/button_yellow"}, Case{static_cast<S>(42), "ui/button_green"}}) {
        button.SetStyle(c.style);
        // An assertion, because the next line reads through the pointer.
        ASSERT_NE(face->SpriteRef, nullptr);
        EXPECT_EQ(face->SpriteRef->Name, c.sprite) << static_cast<int>(c.style);
    }
    // Dark labels on the light faces, white ones elsewhere.
    button.SetStyle(S::Yellow);
    // The red channel alone is enough to tell a dark label from a white one.
    EXPECT_LT(button.Label()->Color.r, 0.5f);
    button.SetStyle(S::Blue);
    EXPECT_GT(button.Label()->Color.r, 0.9f);
}
