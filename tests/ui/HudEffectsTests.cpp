// The HUD's small effects and utilities: the slide-up panel as an open menu, the shake that
// restarts from its place, the scrolling background with an empty texture, the column that pushes
// shown items down, the typewriter, the tooltips, the alert pulses, the ping-pong fade, the
// standard show/hide/pop animations and the full-screen windows' order.
#include "support/HudWorld.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "shared/util/NavMeshPointChecker.h"
#include "shared/util/extensions/UIExtensions.h"
#include "ui/effects/BottomSlidePanel.h"
#include "ui/effects/Alert.h"
#include "ui/effects/ClickPointer.h"
#include "ui/effects/Glare.h"
#include "ui/effects/HandHint.h"
#include "ui/effects/LoadingAnimate.h"
#include "ui/effects/ShakeUIElement.h"
#include "ui/effects/UIScroller.h"
#include "ui/util/TextPrinter.h"
#include "ui/util/AlertAnim.h"
#include "ui/util/ImageAlphaPingPong.h"
#include "ui/util/RotateUIElement.h"
#include "ui/util/ShowableItem.h"
#include "ui/util/StaticVerticalLayout.h"
#include "ui/util/UITooltip.h"
#include "ui/windows/FullscreenWindowsContainer.h"

#include <gtest/gtest.h>

namespace {

using namespace RailtripTest;
using namespace Game::Runtime::UI;
namespace Util = Game::Runtime::Gameplay::UI::Util;
using Game::Runtime::Util::Extensions::UIExtensions;

// Puts each HUD effect on a fresh HudWorld, lets time run through Frames or Seconds where the
// effect needs it, and compares positions, scales and flags with worked values. Many tests switch
// an object off, add the component and set its fields, and only then switch it on, so that the
// component comes up with everything in place. The waits are chosen to fall inside an animation or
// just past its end, so changing an effect's duration can break a test whose logic still holds.
Engine::Ui::RectTransform& Element(Engine::Ui::RectTransform& parent, const char* name, glm::vec2 size = {200.0f, 60.0f}) {
    auto& rect = Engine::Ui::RectTransform::Create(name, &parent);
    rect.SetSizeDelta(size);
    return rect;
}
// Dereferences the lookup without a check, so the gameplay object must carry a RectTransform.
Engine::Ui::RectTransform& Root(HudWorld& hud) { return *hud.gameplay->gameObject().GetComponent<Engine::Ui::RectTransform>(); }

// Has no behaviour of its own. It gives the container something to collect, and the test raises
// its Opened event by hand in place of a real window's opening.
class FakeFullscreen final : public Engine::Component, public IFullscreenWindow {
public:
    Engine::Transform& Transform() override { return transform(); }
};

}  // namespace

TEST(SlidePanel, CountsAsAnOpenMenuAndAHideRightAfterShowSlidesDownFromWhereItIs) {
    HudWorld hud;
    auto& holder = Element(Root(hud), "PanelHolder");
    auto& root = Element(holder, "PanelRoot", {800.0f, 400.0f});
    // Kept off until _panelRoot is set, because the panel hides and places that root when it comes
    // up.
    holder.gameObject().SetActive(false);
    auto& panel = holder.gameObject().AddComponent<BottomSlidePanel>();
    panel._panelRoot = &root;
    holder.gameObject().SetActive(true);
    EXPECT_FALSE(root.gameObject().ActiveSelf());
    // The closed place follows from the panel's own height: 400 high, so 400 below its open place
    // at 0.
    EXPECT_FLOAT_EQ(root.AnchoredPosition().y, -400.0f) << "below the edge";
    panel.Init(*hud.mediator, *hud.input);

    panel.Show();
    EXPECT_FALSE(hud.mediator->IsAllMenuClosed());
    hud.Seconds(0.1f);
    const float midway = root.AnchoredPosition().y;
    EXPECT_GT(midway, -400.0f);
    EXPECT_LT(midway, 0.0f);
    panel.Hide();
    EXPECT_TRUE(hud.mediator->IsAllMenuClosed()) << "removed with no delay";
    hud.Frames(1);
    // Had the opening slide gone on beside the closing one, it could have lifted the panel above
    // midway in this frame.
    EXPECT_LE(root.AnchoredPosition().y, midway) << "the opening slide stopped where it was";
    hud.Seconds(0.2f);
    EXPECT_FLOAT_EQ(root.AnchoredPosition().y, -400.0f);
    EXPECT_FALSE(root.gameObject().ActiveSelf());

    int autoCloses = 0;
    auto closed = panel.OnAutoCloseEvent.Subscribe([&autoCloses](BottomSlidePanel&) { ++autoCloses; });
    panel.Show();
    // With auto-close off, a tap leaves the panel open and raises nothing; the same tap closes it
    // once the switch is back on. That is why two taps give a count of 1.
    panel.SetEnableAutoClosePanel(false);
    panel.OnTapScreen({});
    EXPECT_TRUE(panel.IsOpened);
    panel.SetEnableAutoClosePanel(true);
    panel.OnTapScreen({});
    EXPECT_FALSE(panel.IsOpened);
    EXPECT_EQ(autoCloses, 1);
}

TEST(LoopingEffects, AShakeStoppedMidPunchStartsAgainFromItsPlace) {
    HudWorld hud;
    auto& rect = Element(Root(hud), "Shaky");
    rect.gameObject().SetActive(false);
    // Set before the shake first comes up, so this is the place it has to return to.
    rect.SetAnchoredPosition({30.0f, 40.0f});
    auto& shake = rect.gameObject().AddComponent<ShakeUIElement>();
    rect.gameObject().SetActive(true);
    // Read before any frame runs, while the punch has not yet moved the element.
    const glm::vec3 origin = rect.transform().LocalPosition();
    hud.Seconds(0.5f);  // inside the punch
    EXPECT_TRUE(shake.IsShaking());
    // No frame follows before the check, so switching off must itself put the element back.
    // Otherwise the next start would take the punched offset as its origin, and the element would
    // drift with each restart.
    rect.gameObject().SetActive(false);
    EXPECT_EQ(rect.transform().LocalPosition(), origin);
    rect.gameObject().SetActive(true);
    EXPECT_EQ(rect.transform().LocalPosition(), origin);
    EXPECT_FLOAT_EQ(rect.transform().LocalScale().x, 1.0f);
}

TEST(LoopingEffects, AScrollerWithAnEmptyTextureKeepsItsTiling) {
    HudWorld hud;
    auto& rect = Element(Root(hud), "Tiles", {400.0f, 200.0f});
    auto& image = rect.gameObject().AddComponent<Engine::Ui::RawImage>();
    auto& scroller = rect.gameObject().AddComponent<UIScroller>();
    scroller._image = &image;
    hud.Frames(2);
    // Without a texture there is no picture size to divide by, so the tiling stays at 1 by 1.
    EXPECT_EQ(scroller.Tiles(), glm::vec2(1.0f));
    Engine::Image picture;
    picture.Width = 50;
    picture.Height = 100;
    // Four bytes per pixel, to match the stated width and height.
    picture.Rgba.assign(50 * 100 * 4, 255);
    image.TextureRef = std::make_shared<Engine::Texture>(std::move(picture));
    hud.Frames(1);
    // The element's size over the picture's: 400 / 50 = 8 across and 200 / 100 = 2 down. The
    // horizontal count is also what UvRect.z receives.
    EXPECT_FLOAT_EQ(scroller.Tiles().x, 8.0f);
    EXPECT_FLOAT_EQ(scroller.Tiles().y, 2.0f);
    EXPECT_FLOAT_EQ(image.UvRect.z, 8.0f);
}

TEST(ShowableColumn, AChildShownAgainPushesTheVisibleOnesBelowItDown) {
    HudWorld hud;
    auto& column = Element(Root(hud), "Column", {300.0f, 1000.0f});
    column.gameObject().SetActive(false);
    auto& layout = column.gameObject().AddComponent<Util::StaticVerticalLayout>();
    std::vector<Engine::Ui::RectTransform*> items;
    for (const char* name : {"A", "B", "C"}) {
        auto& item = Element(column, name, {300.0f, 100.0f});
        item.gameObject().AddComponent<Util::ShowableItem>();
        items.push_back(&item);
    }
    // Coming up, each child announces itself and takes its place under the one before.
    column.gameObject().SetActive(true);
    // Positions are the items' centres, measured down from the top. With heights of 100 and a
    // spacing of 10 they are -50, then -(100 + 10 + 50) = -160, then -(210 + 10 + 50) = -270.
    EXPECT_FLOAT_EQ(items[0]->AnchoredPosition().y, -50.0f);
    EXPECT_FLOAT_EQ(items[1]->AnchoredPosition().y, -160.0f);
    EXPECT_FLOAT_EQ(items[2]->AnchoredPosition().y, -270.0f);
    items[2]->SetAnchoredY(-600.0f);  // moved far below: it will stay

    items[0]->SetSizeDelta({items[0]->SizeDelta().x, 200.0f});
    // Switching off and on makes A announce itself again, now with its new height.
    items[0]->gameObject().SetActive(false);
    items[0]->gameObject().SetActive(true);  // A shows again, taller
    EXPECT_FLOAT_EQ(items[0]->AnchoredPosition().y, -100.0f);
    // A now reaches down to 200, so B's centre belongs at -(200 + 10 + 50) = -260 and B is pushed
    // down from -160.
    EXPECT_FLOAT_EQ(items[1]->AnchoredPosition().y, -(200.0f + layout.spacing + 50.0f));
    // Below B the line for C would be at -370. C already lies lower, and the column only pushes
    // items down, never up to close a gap.
    EXPECT_FLOAT_EQ(items[2]->AnchoredPosition().y, -600.0f) << "already below the line";
}

TEST(Typewriter, ASecondPrintingCancelsTheFirstAndRestoresTheLimitFromBeforeBoth) {
    HudWorld hud;
    auto& text = Element(Root(hud), "Text").gameObject().AddComponent<Engine::Ui::Text>();
    // A limit that neither text would produce by itself, so its return at the end can be
    // recognised.
    text.MaxVisibleCharacters = 40;
    Util::TextPrinter printer;
    auto first = printer.StartPrintAsync(text, "Hello", 0.1f);
    hud.Seconds(0.15f);
    // The first character shows at once and the second after 0.1 s; the third would need 0.2 s.
    EXPECT_EQ(text.MaxVisibleCharacters, 2);
    auto second = printer.StartPrintAsync(text, "<b>Hi</b>", 0.05f);
    EXPECT_EQ(text.MaxVisibleCharacters, 1) << "from 0, the first character at once";
    hud.Seconds(0.25f);
    EXPECT_TRUE(first.IsCompleted()) << "ended after its wait";
    // Nine characters at 0.05 s take 0.45 s, so the printing is still running after 0.25 s and
    // done after 0.55 s.
    EXPECT_FALSE(second.IsCompleted()) << "markup characters wait too: 9 of them";
    hud.Seconds(0.3f);
    EXPECT_TRUE(second.IsCompleted());
    // The second printing began while the limit stood at 2. Had it saved that value as the one to
    // restore, the text would stay cut off after both had ended.
    EXPECT_EQ(text.MaxVisibleCharacters, 40);
    EXPECT_EQ(text.GetText(), "<b>Hi</b>");
}

TEST(Tooltips, RiseIntoPlaceFadeAfterTheirLifetimeAndIgnoreASecondHide) {
    HudWorld hud;
    auto& rect = Element(Root(hud), "Tooltip");
    rect.SetAnchoredPosition({0.0f, 100.0f});
    auto& label = Element(rect, "Label").gameObject().AddComponent<Engine::Ui::Text>();
    auto& tooltip = rect.gameObject().AddComponent<Util::UITooltip>();
    tooltip.SetParts(&label);
    EXPECT_FALSE(rect.gameObject().ActiveSelf());
    tooltip.Show("Full", 0.5f);
    // The rise begins 20 under the resting place: 100 - 20 = 80.
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 80.0f) << "starts below its place";
    hud.Seconds(0.25f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 100.0f);
    EXPECT_EQ(label.GetText(), "Full");
    hud.Seconds(0.8f);  // 0.5 s shown, then 0.2 s fading out
    EXPECT_FALSE(tooltip.IsShown());
    EXPECT_FALSE(rect.gameObject().ActiveSelf());
    // The tooltip is already inactive here, so a repeated hide must neither fail nor bring it
    // back.
    tooltip.Hide(true);  // nothing to hide
    EXPECT_FALSE(rect.gameObject().ActiveSelf());

    // Shown again while still rising: the partly moved place is the new end.
    tooltip.Show(0.0f);
    hud.Seconds(0.1f);
    const float partly = rect.AnchoredPosition().y;
    tooltip.Show(0.0f);
    hud.Seconds(0.3f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, partly);
    EXPECT_LT(partly, 100.0f);
    EXPECT_TRUE(tooltip.IsShown()) << "a lifetime of 0 stays";
}

TEST(Pulses, AlertsStartOutOfStepAndThePingPongFadeIsSmooth) {
    HudWorld hud;
    std::vector<Util::AlertAnim*> alerts;
    for (const char* name : {"A1", "A2", "A3"}) {
        auto& rect = Element(Root(hud), name);
        rect.gameObject().SetActive(false);
        alerts.push_back(&rect.gameObject().AddComponent<Util::AlertAnim>());
        rect.gameObject().SetActive(true);
    }
    // A single frame is enough: the scales can differ this early only if the alerts start at
    // different points of their pulse.
    hud.Frames(1);
    const float a = alerts[0]->transform().LocalScale().x, b = alerts[1]->transform().LocalScale().x,
                c = alerts[2]->transform().LocalScale().x;
    // Fails only when all three scales are equal, so two alerts that happen to match are accepted.
    EXPECT_FALSE(a == b && b == c) << "three alerts in step";

    struct Case {
        double time;
        float alpha;
    };
    // One second leads from 0.2 up to 0.8 and the next one back, a full cycle of 2 s. Halfway
    // either way the alpha is the mean, (0.2 + 0.8) / 2 = 0.5.
    for (const Case k : {Case{0.0, 0.2f}, Case{0.5, 0.5f}, Case{1.0, 0.8f}, Case{1.5, 0.5f}, Case{2.0, 0.2f}})
        EXPECT_NEAR(Util::ImageAlphaPingPong::AlphaAt(k.time, 0.2f, 0.8f, 1.0f), k.alpha, 1e-5f) << k.time;
}

TEST(StandardAnimations, PopSquashesShowAndHideScaleAndKillingAHideDeactivatesAtOnce) {
    HudWorld hud;
    auto& rect = Element(Root(hud), "Popped");
    struct Case {
        float scale;
        glm::vec3 squash;
    };
    // The sides shrink to 1 / scale, but not below 0.8: a scale of 1.1 gives about 0.909, while
    // 2.0 would give 0.5 and is held at 0.8.
    for (const Case c : {Case{1.1f, {1.0f / 1.1f, 1.1f, 1.0f / 1.1f}}, Case{2.0f, {0.8f, 2.0f, 0.8f}}}) {
        auto pop = UIExtensions::Pop(rect.transform(), c.scale);
        // 0.1 s reaches the peak of the squash; the 0.15 s further down bring the scale back to 1
        // before the next case starts.
        hud.Seconds(0.1f);
        const glm::vec3 s = rect.transform().LocalScale();
        EXPECT_NEAR(s.x, c.squash.x, 0.02f);
        EXPECT_NEAR(s.y, c.squash.y, 0.02f);
        hud.Seconds(0.15f);
        EXPECT_NEAR(rect.transform().LocalScale().y, 1.0f, 1e-4f);
    }
    rect.gameObject().SetActive(false);
    UIExtensions::Show(rect.transform());
    EXPECT_TRUE(rect.gameObject().ActiveSelf());
    // Show activates the object at once but starts it from scale 0, so it does not flash at full
    // size before growing.
    EXPECT_FLOAT_EQ(rect.transform().LocalScale().x, 0.0f);
    hud.Seconds(0.3f);
    EXPECT_FLOAT_EQ(rect.transform().LocalScale().x, 1.0f);
    bool completed = false;
    auto hide = UIExtensions::Hide(rect.transform(), [&completed] { completed = true; });
    // No time passes between Hide and the kill, so the callback and the deactivation must both
    // come from the kill. Without them an interrupted hide would leave the object active and its
    // caller waiting.
    UIExtensions::KillActive(hide);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(rect.gameObject().ActiveSelf());
    EXPECT_FALSE(hide->IsActive());
}

TEST(FullscreenWindows, AnOpeningWindowComesInFrontOfTheOthers) {
    HudWorld hud;
    auto& holder = Element(Root(hud), "Fullscreen");
    // Off while the windows are added, so the container finds all three when it comes up.
    holder.gameObject().SetActive(false);
    std::vector<FakeFullscreen*> windows;
    for (const char* name : {"Shop", "Depot", "Event"}) windows.push_back(&Element(holder, name).gameObject().AddComponent<FakeFullscreen>());
    windows[2]->gameObject().SetActive(false);  // inactive ones are collected too
    auto& container = holder.gameObject().AddComponent<FullscreenWindowsContainer>();
    holder.gameObject().SetActive(true);
    EXPECT_EQ(container.WindowCount(), 3u);
    windows[0]->Opened.Invoke(*windows[0]);
    // Three siblings have the indexes 0 to 2, and later ones are drawn over earlier ones. Shop was
    // created first, so it moves from the back to the front.
    EXPECT_EQ(windows[0]->transform().GetSiblingIndex(), 2);
}

TEST(NavigationPoints, TheCheckCountsThePointsOffTheMesh) {
    HudWorld hud;
    Engine::NavMeshBuilder nav;
    nav.AddWalkableBox({0.0f, -0.1f, 0.0f}, {10.0f, 0.2f, 10.0f});
    nav.Build();
    auto& world = Engine::GameObject::Create("World");
    auto& on = Engine::GameObject::Create(Game::Runtime::Util::NavMeshPointChecker::PointName, &world.transform());
    on.transform().SetPosition({1.0f, 0.1f, 1.0f});
    auto& off = Engine::GameObject::Create(Game::Runtime::Util::NavMeshPointChecker::PointName, &world.transform());
    off.transform().SetPosition({40.0f, 0.0f, 40.0f});
    auto& hidden = Engine::GameObject::Create(Game::Runtime::Util::NavMeshPointChecker::PointName, &world.transform());
    hidden.transform().SetPosition({40.0f, 0.0f, 40.0f});
    // Shares the far position of the failing point but is inactive. If it were counted, the result
    // would be 3 checked and 2 failed.
    hidden.SetActive(false);
    auto& checker = world.AddComponent<Game::Runtime::Util::NavMeshPointChecker>();
    checker.checkRadius = 0.5f;
    // Has to exist before the check runs, to catch the one warning that the failing point causes.
    Engine::LogCapture log;
    const auto result = checker.CheckAllPoints();
    EXPECT_EQ(result.Checked, 2);
    EXPECT_EQ(result.Failed, 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    // The mesh is global and outlives this HudWorld, so it is cleared for the tests that follow.
    Engine::NavMesh::Clear();
}
