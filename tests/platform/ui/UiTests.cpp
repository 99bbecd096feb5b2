/*
 * Drives the UI through its public calls and checks what a player would notice: where elements
 * stand, which one a touch reaches and what the canvas hands over to be drawn. The usual path is
 * to build a small tree under the fixture's canvas, change something, call UiSystem::Update, and
 * then read ScreenRect, Raycast, DrawList or a click counter. Screen points count y down from the
 * top while anchored and world positions count y up, so on the 1080 x 1920 screen a screen y of
 * 100 is a world y of 1820. The screen size, the active scene, the event system and the
 * SetBuildsMeshes switch are global state shared by the tests, so what a test changes has to be
 * put back.
 */
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchHoleMask.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/WorldAnchor.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Ui;

namespace {
// Gives a test a fresh scene with one canvas at sort order 0. The screen has the size of the
// canvas's reference, so the scale is 1 and a canvas unit equals a pixel; the plain numbers in the
// tests rely on that until a test resizes the screen.
class UiFixture : public testing::Test {
protected:
    // The screen gets its size before the canvas is made, because MakeCanvas fits the new canvas
    // to the screen as it is at that moment.
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        SceneManager::SetActiveScene(&SceneManager::CreateScene("Ui"));
        canvas = &MakeCanvas("Canvas", 0);
    }
    // Resets the event system while the scene's objects still exist, then unloads them. The
    // SetBuildsMeshes switch is not touched here: a test that turns meshes off turns them on again
    // itself.
    void TearDown() override {
        EventSystem::Reset();
        SceneManager::UnloadAll();
        Screen::SetSize(540, 960);
    }
    // A canvas with a higher order lies above the others and gets a touch first: the "Top" canvas
    // with order 5 wins over the fixture's own with order 0.
    Canvas& MakeCanvas(const char* name, int order) {
        auto& go = GameObject::Create(name);
        auto& c = go.AddComponent<Canvas>();
        c.SortOrder = order;
        c.FitScreen();
        return c;
    }
    // A rect by its top-left corner on the screen (pixels, y down) and size.
    RectTransform& Box(const char* name, RectTransform& parent, glm::vec2 topLeft, glm::vec2 size) {
        // Both anchors and the pivot sit at the top-left corner (0, 1), so the anchored position
        // is the plain offset from the parent's corner to this one. Its y is negated because
        // anchored y grows upwards: topLeft {100, 200} becomes (100, -200). Below a nested parent
        // the offset counts from that parent's corner, not from the screen's.
        auto& rt = RectTransform::Create(name, &parent);
        rt.SetAnchorMin(glm::vec2(0.0f, 1.0f));
        rt.SetAnchorMax(glm::vec2(0.0f, 1.0f));
        rt.SetPivot(glm::vec2(0.0f, 1.0f));
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition({topLeft.x, -topLeft.y});
        return rt;
    }
    // The Image is what a touch can hit; the Button on the same object turns the hit into a click.
    // The counter is captured by reference, so the caller's variable must live as long as taps are
    // sent, and the subscription stays in the fixture's bag.
    Button& ButtonAt(const char* name, RectTransform& parent, glm::vec2 topLeft, glm::vec2 size, int& clicks) {
        auto& rt = Box(name, parent, topLeft, size);
        rt.gameObject().AddComponent<Ui::Image>();
        auto& b = rt.gameObject().AddComponent<Button>();
        subscriptions.Add(b.OnClick.Subscribe([&clicks] { ++clicks; }));
        return b;
    }
    // Presses and releases one finger at the same point, in two calls because each call to Process
    // stands for one frame of touches. With no movement in between, the pair counts as a click on
    // whatever lies on top at p.
    static void Tap(glm::vec2 p, int finger = 0) {
        EventSystem::Process({{finger, p, {0, 0}, TouchPhase::Began}});
        EventSystem::Process({{finger, p, {0, 0}, TouchPhase::Ended}});
    }
    Canvas* canvas = nullptr;
    SubscriptionBag subscriptions;
};
}  // namespace

// Checks the rect arithmetic alone: anchors pick a point or a span of the parent, sizeDelta is
// added to that span, and the pivot says which point of the child sits at the anchored offset.
TEST_F(UiFixture, AnchorsPivotAndSizeGiveTheScreenRect) {
    auto& parent = Box("Parent", canvas->Rect(), {100, 200}, {400, 200});
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        glm::vec4 screen;  // x, y, w, h
    };
    // The parent covers x 100..500 and y 200..400. In the second case the anchor is its
    // bottom-left corner, screen (100, 400); the offset (10, 20) goes right and up to (110, 380),
    // and a height of 50 puts the top at 330. In the fourth the anchors span the whole parent, so
    // the size is 400 - 20 by 200 - 40, centred, which leaves margins of 10 and 20.
    for (auto c : std::initializer_list<Case>{
             {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 275, 100, 50}},
             {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {110, 330, 100, 50}},
             {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {400, 200, 100, 50}},
             {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 220, 380, 160}},
             {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {100, 365, 400, 30}},
             {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -10}, {60, 60}, {270, 210, 60, 60}},
         }) {
        auto& rt = RectTransform::Create("Child", &parent);
        rt.SetAnchorMin(c.anchorMin);
        rt.SetAnchorMax(c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.anchored);
        // No Update runs between the setters and this read, so ScreenRect has to answer from the
        // values just set.
        const glm::vec4 r = rt.ScreenRect();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(r[i], c.screen[i], 0.01f) << i << " anchored " << c.anchored.x;
        GameObject::DestroyImmediate(&rt.gameObject());
    }
}

// The canvas keeps its scale between frames: each of its three inputs must be seen when it changes.
TEST_F(UiFixture, KeptCanvasScaleFollowsTheScreenTheReferenceAndTheMatch) {
    struct Step {
        const char* what;
        std::function<void()> change;
        float matched = -1.0f;  // the blend the canvas must scale with; below 0: its own
    };
    // The steps build on one another: the screen, the reference and the blend stay as the step
    // before left them, so their order is part of the test. On the 1080 x 2400 phone the width
    // ratio is 1 and the height ratio 1.25; matching the width gives scale 1, where the canvas's
    // own blend of 0.5 would give about 1.118.
    const Step steps[] = {
        {"nothing changes", [] {}},
        {"the screen halves", [] { Screen::SetSize(540, 960); }},
        {"the screen turns", [] { Screen::SetSize(960, 540); }},
        {"the reference grows", [this] { canvas->ReferenceResolution = {1440, 2560}; }},
        {"the canvas matches the height", [this] { canvas->MatchWidthOrHeight = 1.0f; }},
        {"the canvas matches the width", [this] { canvas->MatchWidthOrHeight = 0.0f; }},
        {"the reference and the screen go back", [this] {
             canvas->ReferenceResolution = {1080, 1920};
             Screen::SetSize(1080, 1920);
         }},
        {"the canvas blends again", [this] { canvas->MatchWidthOrHeight = 0.5f; }},
        {"it matches the width when narrower, on the reference shape", [this] { canvas->MatchWidthWhenNarrower = true; }},
        {"a tall phone", [] { Screen::SetSize(1080, 2400); }, 0.0f},
        {"a wide screen", [] { Screen::SetSize(2400, 1080); }},
        {"a tall phone again, the width no longer matched", [this] {
             Screen::SetSize(1080, 2400);
             canvas->MatchWidthWhenNarrower = false;
         }},
    };
    for (const Step& step : steps) {
        step.change();
        UiSystem::Update(0.0f);
        // Only the tall phone names a blend of its own, because there MatchWidthWhenNarrower
        // overrides the canvas's field. The wide screen keeps the switch on but is not narrower
        // than the reference, so the field counts again.
        const float match = step.matched >= 0.0f ? step.matched : canvas->MatchWidthOrHeight;
        const float expected = Canvas::ScaleFor(Screen::Size(), canvas->ReferenceResolution, match);
        // Compared exactly, not nearly: the expected value comes from the same ScaleFor with the
        // same inputs, so a difference means the canvas kept an old scale.
        EXPECT_EQ(canvas->ScaleFactor(), expected) << step.what;
        EXPECT_EQ(canvas->transform().LocalScale().x, expected) << step.what;
        // The canvas's size is in its own units, the screen divided by the scale, so multiplying
        // the two must give the screen width back.
        EXPECT_NEAR(canvas->Rect().Size().x * expected, static_cast<float>(Screen::Width()), 0.01f) << step.what;
    }
}

// A canvas fitted to an unchanged screen is not fitted again; whatever else edits its rect must
// still be undone by the next frame.
TEST_F(UiFixture, AFittedCanvasIsFittedAgainAfterAnyEditOfItsRect) {
    auto& rt = canvas->Rect();
    auto& box = Box("Box", rt, {100, 200}, {300, 100});
    UiSystem::Update(0.0f);
    // Taken before any edit, as the reference for all steps: the canvas's own numbers could be
    // right again while the elements inside it still stand where the edit put them.
    const glm::vec4 boxRect = box.ScreenRect();
    struct Step {
        const char* what;
        std::function<void()> edit;
    };
    const Step steps[] = {
        {"nothing", [] {}},
        {"the size", [&] { rt.SetSizeDelta({10, 10}); }},
        {"the anchored place", [&] { rt.SetAnchoredPosition({5, 5}); }},
        {"the transform's place", [&] { rt.transform().SetLocalPosition({1, 2, 3}); }},
        {"the pivot and anchors", [&] {
             rt.SetPivot({0, 0});
             rt.SetAnchorMin({0, 0});
             rt.SetAnchorMax({1, 1});
         }},
        {"the scale and turn", [&] {
             rt.transform().SetLocalScale({2, 2, 1});
             rt.transform().SetLocalRotation(glm::angleAxis(0.5f, glm::vec3(0, 0, 1)));
         }},
        {"the screen, then back", [] {
             // The Update in the middle really fits the canvas to the half-size screen. Without it
             // the next frame would find the same screen as before and the step would test
             // nothing.
             Screen::SetSize(540, 960);
             UiSystem::Update(0.0f);
             Screen::SetSize(1080, 1920);
         }},
    };
    for (const Step& step : steps) {
        step.edit();
        UiSystem::Update(0.0f);
        // A fitted canvas has its pivot at its centre and stands at the middle of the screen, so
        // 1080 x 1920 goes with the position (540, 960). The scale is 1 because the screen equals
        // the reference.
        EXPECT_EQ(rt.Size(), glm::vec2(1080, 1920)) << step.what;
        EXPECT_EQ(rt.AnchoredPosition(), glm::vec2(540, 960)) << step.what;
        EXPECT_EQ(rt.Pivot(), glm::vec2(0.5f)) << step.what;
        // Only x and y are compared. The edit of the transform also sets z to 3, and the test
        // makes no claim about what becomes of that.
        EXPECT_EQ(glm::vec2(rt.transform().LocalPosition()), glm::vec2(540, 960)) << step.what;
        EXPECT_EQ(rt.transform().LocalScale(), glm::vec3(1, 1, 1)) << step.what;
        EXPECT_EQ(rt.transform().LocalRotation(), glm::quat(1, 0, 0, 0)) << step.what;
        EXPECT_EQ(box.ScreenRect(), boxRect) << step.what;
    }
}

TEST_F(UiFixture, CanvasScalesAndElementsFollowTheirAnchorsAndReparenting) {
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    };
    // The match runs from the width ratio at 0 to the height ratio at 1. For 1080 x 2400 these are
    // 1 and 1.25. The last case shows that the blend is geometric: ratios 2 and 0.5 at match 0.5
    // give 1, where a plain average would give 1.25.
    for (auto [screen, match, scale] : std::initializer_list<Case>{
             {{540, 960}, 0.0f, 0.5f}, {{1080, 2400}, 0.0f, 1.0f}, {{1080, 2400}, 1.0f, 1.25f}, {{2160, 960}, 0.5f, 1.0f}}) {
        EXPECT_NEAR(Canvas::ScaleFor(screen, {1080, 1920}, match), scale, 1e-4f);
    }
    auto& corner = RectTransform::Create("TopRight", &canvas->Rect());
    corner.SetAnchorMin(glm::vec2(1.0f));
    corner.SetAnchorMax(glm::vec2(1.0f));
    corner.SetPivot(glm::vec2(1.0f));
    corner.SetSizeDelta({100, 100});
    Screen::SetSize(540, 960);  // half size: everything scales by 0.5 and stays in its corner
    UiSystem::Update(0.0f);
    // The 100-unit square is now 50 pixels wide and still touches the right edge of the 540-pixel
    // screen, so it starts at 540 - 50 = 490, with its top at 0.
    const glm::vec4 r = corner.ScreenRect();
    EXPECT_NEAR(r.x, 490.0f, 0.01f);
    EXPECT_NEAR(r.y, 0.0f, 0.01f);
    EXPECT_NEAR(r.z, 50.0f, 0.01f);

    auto& other = Box("Other", canvas->Rect(), {100, 100}, {300, 300});
    const glm::vec4 before = corner.ScreenRect();
    // Passing true keeps the element where it stands on the screen although its anchors now refer
    // to another parent. The Update that follows matters: the layout places the element from its
    // stored offset, which must have been worked out anew for the new parent.
    corner.SetParent(&other, true);
    UiSystem::Update(0.0f);
    const glm::vec4 after = corner.ScreenRect();
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(after[i], before[i], 0.01f);
}

// Checks how a group shares out its length: first padding and spacing, then preferred sizes, then
// the rest to flexible children. The second half does without that sharing and only aligns
// children of fixed size.
TEST_F(UiFixture, LinearLayoutsControlExpandAndAlign) {
    auto& column = Box("Column", canvas->Rect(), {0, 0}, {200, 400});
    auto& v = column.gameObject().AddComponent<VerticalLayoutGroup>();
    v.Pad = {10, 10, 20, 20};
    v.Spacing = 5;
    v.ControlWidth = true;
    v.ControlHeight = true;
    // With forced expansion off, spare height goes only to a child that asks for it through
    // FlexibleHeight; here that is the third row.
    v.ForceExpandHeight = false;
    RectTransform* rows[3];
    for (int i = 0; i < 3; ++i) {
        rows[i] = &RectTransform::Create("Row", &column);
        rows[i]->gameObject().AddComponent<LayoutElement>().PreferredHeight = 50;
    }
    rows[2]->gameObject().GetComponent<LayoutElement>()->FlexibleHeight = 1;  // takes the rest
    // A switched-off child must take neither room nor spacing. If it counted, one more gap of 5
    // would come out of the third row, which would then be 245 high and not 250.
    auto& hidden = RectTransform::Create("Hidden", &column);
    hidden.gameObject().SetActive(false);
    UiSystem::Update(0.0f);
    // The rows start after the padding, at x 10 and y 20, and are 200 - 20 = 180 wide. With 50 of
    // height and 5 of spacing each, the tops are 20, 75 and 130. The last row runs to 380, which
    // is 400 less the bottom padding.
    EXPECT_NEAR(rows[0]->ScreenRect().x, 10, 0.01f);
    EXPECT_NEAR(rows[0]->ScreenRect().y, 20, 0.01f);
    EXPECT_NEAR(rows[0]->ScreenRect().z, 180, 0.01f);
    EXPECT_NEAR(rows[1]->ScreenRect().y, 75, 0.01f);
    EXPECT_NEAR(rows[2]->ScreenRect().y, 130, 0.01f);
    EXPECT_NEAR(rows[2]->ScreenRect().w, 400 - 20 - 130, 0.01f);

    auto& bar = Box("Bar", canvas->Rect(), {0, 500}, {300, 100});
    auto& h = bar.gameObject().AddComponent<HorizontalLayoutGroup>();
    h.Spacing = 10;
    h.ChildAlignment = Alignment::MiddleRight;
    // Without forced expansion the two boxes keep together as one block of 50 + 10 + 60 = 120, and
    // the alignment moves the block as a whole: it starts at 300 - 120 = 180 and the second box
    // follows at 240.
    h.ForceExpandWidth = h.ForceExpandHeight = false;
    auto& a = Box("A", bar, {0, 0}, {50, 40});
    auto& b = Box("B", bar, {0, 0}, {60, 20});
    UiSystem::Update(0.0f);
    EXPECT_NEAR(b.ScreenRect().x, 240, 0.01f);  // right-aligned block of 120
    EXPECT_NEAR(a.ScreenRect().x, 180, 0.01f);
    EXPECT_NEAR(a.ScreenRect().y, 530, 0.01f);  // centred vertically
    EXPECT_NEAR(b.ScreenRect().y, 540, 0.01f);
}

TEST_F(UiFixture, GridAndContentSizeFitter) {
    auto& grid = Box("Grid", canvas->Rect(), {0, 0}, {330, 10});
    // Three columns of 100 with two gaps of 10 need 320 and fit into the 330 given; a fourth would
    // need 430. Seven cells therefore fill rows of 3, 3 and 1.
    auto& g = grid.gameObject().AddComponent<GridLayoutGroup>();
    g.CellSize = {100, 50};
    g.Spacing = {10, 5};
    // Only the height is fitted: it grows from 10 to the three rows' 160, while the width stays at
    // 330 and goes on deciding the number of columns.
    grid.gameObject().AddComponent<ContentSizeFitter>().VerticalFit = FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&RectTransform::Create("Cell", &grid));
    UiSystem::Update(0.0f);
    EXPECT_EQ(g.Columns(7, 330), 3);
    // Cell 4 is the second one in the second row, one step of 100 + 10 across and one of 50 + 5
    // down. Cell 6 is alone in the third row, two steps down.
    EXPECT_NEAR(cells[4]->ScreenRect().x, 110, 0.01f);
    EXPECT_NEAR(cells[4]->ScreenRect().y, 55, 0.01f);
    EXPECT_NEAR(cells[6]->ScreenRect().y, 110, 0.01f);
    EXPECT_NEAR(grid.Size().y, 3 * 50 + 2 * 5, 0.01f);  // fitted to three rows
}

// Three buttons overlap: Back covers 0..200, Front 50..150 and Overlay 100..200 on both axes, the
// last on a canvas of its own. The counters add up over the whole test, so a later check also
// proves that the taps in between reached nobody else.
TEST_F(UiFixture, TapsGoToTheTopmostInteractableElement) {
    int back = 0, front = 0, overlay = 0;
    ButtonAt("Back", canvas->Rect(), {0, 0}, {200, 200}, back);
    ButtonAt("Front", canvas->Rect(), {50, 50}, {100, 100}, front);
    auto& top = MakeCanvas("Top", 5);
    auto& overlayButton = ButtonAt("Overlay", top.Rect(), {100, 100}, {100, 100}, overlay);
    UiSystem::Update(0.0f);

    // The point (60, 60) lies in Back and Front, and Front wins as the later sibling. The point
    // (10, 10) lies in Back alone, and (120, 120) lies in all three.
    Tap({60, 60});
    Tap({10, 10});
    Tap({120, 120});  // both canvases: the one sorted on top wins
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(overlay, 1);

    auto& group = top.gameObject().AddComponent<CanvasGroup>();
    group.BlocksRaycasts = false;  // the overlay lets touches through
    UiSystem::Update(0.0f);
    Tap({120, 120});
    EXPECT_EQ(front, 2);
    EXPECT_EQ(overlay, 1);

    group.BlocksRaycasts = true;
    // Unlike BlocksRaycasts, this switch leaves the overlay in the way: the tap ends there without
    // a click, and Front below must not get it, so its count stays at 2.
    group.Interactable = false;  // still catches the touch but does not press
    UiSystem::Update(0.0f);
    Tap({120, 120});
    EXPECT_EQ(overlay, 1);
    EXPECT_EQ(front, 2);
    EXPECT_FALSE(overlayButton.IsInteractable());

    // The press lands on Front but the release is over empty screen. A click needs both on the
    // same button, so the count does not move.
    EventSystem::Process({{1, {60, 60}, {0, 0}, TouchPhase::Began}});
    EventSystem::Process({{1, {600, 600}, {0, 0}, TouchPhase::Ended}});  // released elsewhere: no click
    EXPECT_EQ(front, 2);
    EXPECT_TRUE(EventSystem::IsPointerOverUI(glm::vec2(60, 60)));
    // The canvas covers this point too, but no graphic does: a bare canvas does not count as UI
    // under the pointer, or the game below would never get a touch.
    EXPECT_FALSE(EventSystem::IsPointerOverUI(glm::vec2(800, 800)));
}

// A headless touch passes over a graphic whose screen box it is outside of: right up to the
// edges, it finds what a drawn frame finds, however the graphic is turned, stretched or shrunk.
TEST_F(UiFixture, HeadlessTouchesFindWhatDrawnFramesFindUpToTheEdges) {
    // The turn and the scale apply about the box's top-left corner, because Box puts the pivot
    // there; size and topLeft are those before turning and scaling.
    struct Case {
        const char* what;
        float turn;  // degrees
        glm::vec2 scale, topLeft, size;
    };
    for (const Case& c : std::initializer_list<Case>{{"plain, at fractions of a pixel", 0, {1, 1}, {100.25f, 200.75f}, {300.5f, 120.25f}},
                                                     {"turned", 30, {1, 1}, {400, 400}, {300, 100}},
                                                     {"stretched and turned back", -75, {2.5f, 0.4f}, {300, 1200}, {200, 150}},
                                                     {"shrunk to a speck", 0, {0.01f, 0.01f}, {500, 900}, {300, 300}},
                                                     {"shrunk to nothing", 0, {0, 0}, {500, 900}, {300, 300}}}) {
        // Meshes go off before the box exists, so that its touch targets are gathered for the
        // first time without any drawn geometry to lean on.
        UiSystem::SetBuildsMeshes(false);
        auto& rt = Box(c.what, canvas->Rect(), c.topLeft, c.size);
        rt.gameObject().AddComponent<Ui::Image>();
        rt.transform().SetLocalEulerAngles({0, 0, c.turn});
        rt.transform().SetLocalScale({c.scale.x, c.scale.y, 1});
        UiSystem::Update(0.0f);
        std::vector<glm::vec2> probes;
        // Tries a 7 x 7 grid of offsets around each of the four corners, up to 1.5 pixels away,
        // since rounding near the edges is where the two ways could part. The offsets are added
        // after WorldToScreen so that they stay in pixels whatever the box's scale.
        for (const glm::vec3& corner : rt.WorldCorners())
            for (float dx : {-1.5f, -0.75f, -0.25f, 0.0f, 0.25f, 0.75f, 1.5f})
                for (float dy : {-1.5f, -0.75f, -0.25f, 0.0f, 0.25f, 0.75f, 1.5f})
                    probes.push_back(WorldToScreen(glm::vec2(corner)) + glm::vec2(dx, dy));
        const glm::vec4 r = rt.ScreenRect();
        // The middle of the surrounding screen box is also the middle of a turned or scaled rect,
        // so this probe hits whenever the box has any area. It makes 197 probes in all.
        probes.push_back({r.x + r.z * 0.5f, r.y + r.w * 0.5f});
        // Turns the answers into a string with one character per probe, so a failed comparison
        // shows which probes differ and not just that some do.
        auto hits = [&](bool meshes) {
            UiSystem::SetBuildsMeshes(meshes);
            UiSystem::Update(0.0f);
            std::string seen;
            for (glm::vec2 p : probes) seen += UiSystem::Raycast(p) ? 'x' : '.';
            return seen;
        };
        const std::string headless = hits(false);  // first: the targets are gathered headless
        const std::string drawn = hits(true);
        EXPECT_EQ(headless, drawn) << c.what;
        // Equal strings could also mean that nothing was hit in either run, so a box with area
        // must have at least one hit. The 300-unit box at scale 0.01 is still 3 pixels wide; at
        // scale 0 no hit is asked for.
        if (c.scale.x > 0) {
            EXPECT_NE(drawn.find('x'), std::string::npos) << c.what;
        }
        UiSystem::SetBuildsMeshes(true);
        GameObject::DestroyImmediate(&rt.gameObject());
    }
}

TEST_F(UiFixture, MasksAndTheHoleMaskFilterTouches) {
    int inside = 0, under = 0;
    auto& view = Box("View", canvas->Rect(), {0, 0}, {100, 100});
    view.gameObject().AddComponent<RectMask>();
    ButtonAt("Wide", view, {0, 0}, {300, 50}, inside);  // sticks out of the mask
    ButtonAt("Under", canvas->Rect(), {400, 400}, {200, 200}, under);
    // The shade comes after both buttons in the tree and is stretched over the whole canvas, so it
    // lies on top and every tap meets it first. The hole covers 450..500 on both axes, inside the
    // Under button's 400..600.
    auto& shade = RectTransform::Create("Shade", &canvas->Rect());
    shade.Stretch();
    auto& hole = shade.gameObject().AddComponent<TouchHoleMask>();
    hole.SetHoleRect({450, 450, 50, 50});
    UiSystem::Update(0.0f);

    Tap({420, 420});  // outside the hole: the mask swallows it
    Tap({470, 470});  // in the hole: through to the button below
    EXPECT_EQ(under, 1);
    // The shade would swallow these taps as well, so it goes off before the clipping of the view
    // is tested on its own.
    hole.gameObject().SetActive(false);
    UiSystem::Update(0.0f);
    Tap({50, 20});
    Tap({250, 20});  // the clipped-off part of the button does not take touches
    EXPECT_EQ(inside, 1);
    const UiDrawList& list = canvas->DrawList();
    bool clipped = false;
    // Looks for a command clipped to the 100 x 100 view at the screen's corner: the drawing has to
    // be cut where the touches are.
    for (auto& cmd : list.Commands) clipped = clipped || (cmd.Clip.z == 100 && cmd.Clip.w == 100);
    EXPECT_TRUE(clipped);
}

TEST_F(UiFixture, HolesOfEveryShapeLetTouchesThroughOnlyInsideThem) {
    // A full-screen mask over one big button, with a circle, a rounded rectangle and a plain
    // rectangle cut at once: a tap reaches the button only inside a hole's shape.
    int under = 0;
    ButtonAt("Under", canvas->Rect(), {0, 0}, {1080, 1920}, under);
    auto& shade = RectTransform::Create("Shade", &canvas->Rect());
    shade.Stretch();
    auto& mask = shade.gameObject().AddComponent<TouchHoleMask>();
    mask.Color = {0, 0, 0, 0.6f};
    // A hole that is set and cleared again must leave nothing behind. If it did, HoleCount below
    // would be 4, and the corner of this square, which the circle leaves covered, would let a tap
    // through.
    mask.SetHoleRect({100, 100, 200, 200});
    mask.ClearHole();
    // The circle has its centre at (200, 200) and a radius of 100: a tap at (290, 200) is 90 away
    // and passes, one at (110, 110) is about 127 away and does not. The rounded rectangle's first
    // corner turns about (550, 150) with radius 50, and (505, 105) is about 64 from there, so it
    // is covered. At (505, 200) the side is straight and the tap passes.
    mask.AddHole(glm::vec4{100, 100, 200, 200}, HoleShape::Circle);
    mask.AddHole(glm::vec4{500, 100, 300, 200}, HoleShape::RoundedRect, 50);
    mask.AddHole(glm::vec4{100, 600, 100, 100}, HoleShape::Rect);
    EXPECT_EQ(mask.HoleCount(), 3u);
    UiSystem::Update(0.0f);
    struct Case {
        glm::vec2 at;
        bool through;
    } cases[] = {
        {{200, 200}, true},   // the circle's centre
        {{290, 200}, true},   // near its rim
        {{110, 110}, false},  // the corner of its square lies outside it
        {{650, 200}, true},   // the rounded rectangle's middle
        {{505, 105}, false},  // its cut corner
        {{505, 200}, true},   // its straight edge
        {{150, 650}, true},   // the plain rectangle
        {{400, 400}, false},  // between the holes
    };
    for (const auto& c : cases) {
        // Counts per tap, so that one wrong case does not make the following ones fail as well.
        const int before = under;
        Tap(c.at);
        EXPECT_EQ(under - before, c.through ? 1 : 0) << c.at.x << "," << c.at.y;
    }
    // The dimmed layer is drawn around the holes: a few quads per row, none over a hole's middle.
    const UiDrawList& list = canvas->DrawList();
    // A layer without holes could be a single quad; more than 100 vertices show that it has been
    // cut into pieces around the shapes.
    EXPECT_GT(list.Vertices.size(), 100u);
    mask.ClearHole();
    UiSystem::Update(0.0f);
    // Both points lay in holes a moment ago. Five of the cases above went through, so the total
    // has to stay at 5.
    Tap({200, 200});
    Tap({650, 200});
    EXPECT_EQ(under, 5) << "without holes the mask takes every touch";
}

// Content 900 high in a view of 300 leaves 600 to scroll. The anchored y runs from 0 at the top to
// 600 at the end, while the normalized position runs the other way, from 1 down to 0.
TEST_F(UiFixture, ScrollPositionClampsAndGlides) {
    auto& view = Box("View", canvas->Rect(), {0, 0}, {200, 300});
    view.gameObject().AddComponent<Ui::Image>();
    auto& content = RectTransform::Create("Content", &view);
    content.SetAnchorMin(glm::vec2(0.0f, 1.0f));
    content.SetAnchorMax(glm::vec2(0.0f, 1.0f));
    content.SetPivot(glm::vec2(0.0f, 1.0f));
    content.SetSizeDelta({200, 900});
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.Content = &content;
    scroll.Movement = MovementType::Clamped;
    int clicks = 0;
    ButtonAt("Item", content, {0, 0}, {200, 100}, clicks);
    UiSystem::Update(0.0f);

    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 1e-4f);  // top
    EXPECT_FLOAT_EQ(scroll.ScrollableSize().y, 600.0f);
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content.AnchoredPosition().y, 300.0f, 1e-3f);
    scroll.SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content.AnchoredPosition().y, 600.0f, 1e-3f);

    scroll.SetVerticalNormalizedPosition(1.0f);
    scroll.Velocity = {0, 500};
    // The slowing comes before the move: after one second 500 has become 67.5, and the content
    // moves by 67.5 times one second. Moving first would have put it at 500.
    scroll.Tick(1.0f);
    EXPECT_NEAR(scroll.Velocity.y, 500 * 0.135f, 0.1f);  // deceleration per second
    EXPECT_NEAR(content.AnchoredPosition().y, 67.5f, 0.1f);
    // Even slowed to 13500 the speed would carry the content far past the end in this one step, so
    // only the clamp can leave it at 600.
    scroll.Velocity = {0, 100000};
    scroll.Tick(1.0f);
    EXPECT_NEAR(content.AnchoredPosition().y, 600.0f, 1e-3f);  // clamped at the end

    scroll.Movement = MovementType::Elastic;
    // Clears the speed left over from the clamped run, so that the spring alone brings the content
    // back.
    scroll.StopMovement();
    content.SetAnchoredPosition({0, 700});  // pulled 100 past the end
    // One second in steps of a sixtieth: the spring works from frame to frame, unlike the single
    // long steps used above.
    for (int i = 0; i < 60; ++i) scroll.Tick(1.0f / 60.0f);
    EXPECT_NEAR(content.AnchoredPosition().y, 600.0f, 0.5f);  // sprang back
    // With both arguments 300 the result is about 106.5, so past the end the content follows a
    // pull by only about a third here.
    EXPECT_NEAR(ScrollRect::RubberDelta(300, 300), 300 * (1 - 1 / 1.55f), 1e-3f);

    scroll.SetVerticalNormalizedPosition(1.0f);
    UiSystem::Update(0.0f);
    EventSystem::Process({{0, {100, 250}, {0, 0}, TouchPhase::Began}});
    // The finger goes up the screen, a delta of -100 with y down, and the content follows it.
    // Anchored y counts upwards, so it becomes +100.
    EventSystem::Process({{0, {100, 150}, {0, -100}, TouchPhase::Moved}});
    EventSystem::Process({{0, {100, 150}, {0, 0}, TouchPhase::Ended}});
    EXPECT_NEAR(content.AnchoredPosition().y, 100.0f, 1e-3f);  // dragged up by 100
    EventSystem::Process({{0, {100, 20}, {0, 0}, TouchPhase::Began}});
    EventSystem::Process({{0, {100, 80}, {0, 60}, TouchPhase::Moved}});
    EventSystem::Process({{0, {100, 80}, {0, 0}, TouchPhase::Ended}});
    EXPECT_EQ(clicks, 0);  // a drag is not a click
}

// Four panels with a background, an icon and a label make 12 elements, yet they must share a
// handful of commands. Reordering to save commands is allowed only where nothing overlaps, and the
// second half checks that limit.
TEST_F(UiFixture, HudBatchesIntoFewCommandsAndKeepsOverlapOrder) {
    for (int i = 0; i < 4; ++i) {
        // The panels start at x 20, 280, 540 and 800 and are 240 wide, so 20 pixels stay free
        // between them. No panel covers another, which leaves their parts free to be drawn
        // together by texture.
        auto& panel = Box("Counter", canvas->Rect(), {20.0f + 260.0f * i, 20}, {240, 80});
        auto& bg = panel.gameObject().AddComponent<Ui::Image>();
        bg.SetSprite(SpriteAtlas::Default().Find("panel_rounded"));
        bg.Type = ImageType::Sliced;
        auto& icon = Box("Icon", panel, {8, 8}, {64, 64});
        icon.gameObject().AddComponent<Ui::Image>().SetSprite(i);
        auto& label = Box("Label", panel, {80, 10}, {150, 60});
        label.gameObject().AddComponent<Text>().SetText("<sprite=10> " + std::to_string(1000 * i));
    }
    UiSystem::Update(0.0f);
    const UiDrawList& list = canvas->DrawList();
    EXPECT_LE(list.Commands.size(), 3u);  // sprites, glyphs, inline sprites after the glyphs
    size_t indices = 0;
    // The commands' index counts must add up to the whole index list: a smaller sum would leave
    // triangles undrawn and a larger one would draw some twice.
    for (auto& c : list.Commands) indices += c.IndexCount;
    EXPECT_EQ(indices, list.Indices.size());

    // A panel over a label must draw after it.
    auto& label = Box("Under", canvas->Rect(), {20, 400}, {300, 60});
    label.gameObject().AddComponent<Text>().SetText("Hello");
    auto& cover = Box("Cover", canvas->Rect(), {20, 400}, {300, 60});
    cover.gameObject().AddComponent<Ui::Image>();
    UiSystem::Update(0.0f);
    // The cover uses the same atlas as the sprites drawn earlier. If it were merged into their
    // command to save one, it would come before the label and the text would show through on top,
    // so the last command has to be a sprite one and not a glyph one.
    EXPECT_EQ(list.Commands.back().Texture, &SpriteAtlas::Default().GetTexture());
    EXPECT_FALSE(list.Commands.back().AlphaFromRed);
}

TEST_F(UiFixture, TextVisibleLimitAndLinkOnScreen) {
    auto& rt = Box("Label", canvas->Rect(), {100, 100}, {800, 100});
    auto& text = rt.gameObject().AddComponent<Text>();
    text.Settings.FontSize = 40;
    text.SetText("Read <link=\"privacy\"><u>policy</u></link> <sprite=3>");
    UiSystem::Update(0.0f);
    const size_t all = canvas->DrawList().Indices.size();
    // Tags do not count as characters but an inline sprite does: "Read " is 5, "policy" 6, the
    // space 1 and the sprite 1, which makes 13.
    EXPECT_EQ(text.CharacterCount(), 13);
    text.MaxVisibleCharacters = 2;
    UiSystem::Update(0.0f);
    // Two visible characters are two quads of six indices. The underline and the sprite belong to
    // later characters, so neither may add anything yet.
    EXPECT_EQ(canvas->DrawList().Indices.size(), 2u * 6u);
    text.MaxVisibleCharacters = 0;
    UiSystem::Update(0.0f);
    EXPECT_TRUE(canvas->DrawList().Commands.empty());
    // A negative limit means no limit. The index count must come back to the full one, so the
    // hidden part has not been lost.
    text.MaxVisibleCharacters = -1;
    UiSystem::Update(0.0f);
    EXPECT_EQ(canvas->DrawList().Indices.size(), all);

    // Measures "Read " with the label's own settings to find where the link begins. The label
    // starts at x 100, so 20 pixels beyond that width is inside "policy", while x 105 is still in
    // "Read" and has no link.
    const float readWidth = TextLayout::Build("Read ", text.Settings, {0, 0}, FontSet::Default(), nullptr).ContentSize.x;
    EXPECT_EQ(text.FindLink({100 + readWidth + 20, 120}), std::optional<std::string>("privacy"));
    EXPECT_EQ(text.FindLink({105, 120}), std::nullopt);
}

// A text's glyphs made ahead (behind the loading screen) are the ones a message set later uses:
// laying the message out makes no glyph of its own, at the text's bold look and size.
TEST_F(UiFixture, PreparedGlyphsAreTheOnesALaterMessageUses) {
    // A font set of the test's own: the glyph counts are compared exactly, and the default set is
    // shared with the other texts.
    FontSet fonts(nullptr, nullptr);
    auto& rt = Box("Message", canvas->Rect(), {0, 0}, {900, 300});
    auto& text = rt.gameObject().AddComponent<Text>();
    text.Fonts = &fonts;
    text.Settings.FontSize = 60;
    text.Settings.Bold = true;
    text.Settings.Wrap = true;
    // The string has 57 different characters and contains all those of the message below. A
    // character missing here would be made when the message is laid out and would raise the count.
    text.PrepareGlyphs("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz .,!?");
    const size_t prepared = fonts.GlyphCount();
    EXPECT_GT(prepared, 50u);
    text.SetText("Hold the screen to drive, Release to stop!");
    // A count above zero shows that the message was really laid out. Without that, an unchanged
    // number of glyphs would prove nothing.
    EXPECT_GT(text.CharacterCount(), 0);
    EXPECT_EQ(fonts.GlyphCount(), prepared);
    // Another size is another set of glyphs: the preparation follows the text's own look.
    text.Settings.FontSize = 20;
    // Both letters were prepared at size 60, so any new glyph comes from the change of size alone.
    text.SetText("Go");
    EXPECT_GT(text.CharacterCount(), 0);
    EXPECT_GT(fonts.GlyphCount(), prepared);
}

TEST_F(UiFixture, ImageFillsCutTheQuad) {
    auto& rt = Box("Bar", canvas->Rect(), {0, 0}, {200, 100});
    auto& img = rt.gameObject().AddComponent<Ui::Image>();
    img.Type = ImageType::Filled;
    img.Fill = FillMethod::Horizontal;
    // A quarter of the 200-pixel width is 50. From the left the filled part ends at x 50; with the
    // other origin it starts at 150 and reaches the right edge.
    img.FillAmount = 0.25f;
    UiSystem::Update(0.0f);
    float maxX = 0;
    for (auto& v : canvas->DrawList().Vertices) maxX = std::max(maxX, v.Position.x);
    EXPECT_NEAR(maxX, 50.0f, 0.01f);
    img.FillOrigin = 1;
    UiSystem::Update(0.0f);
    float minX = 1e9f;
    for (auto& v : canvas->DrawList().Vertices) minX = std::min(minX, v.Position.x);
    EXPECT_NEAR(minX, 150.0f, 0.01f);
    img.Fill = FillMethod::Radial360;
    img.FillOrigin = 2;
    // A radial fill must cover the same share of the area as its amount. An eighth of the 200 x
    // 100 rect is 2500 square pixels, which is what the triangle from the centre to one half of a
    // side covers.
    for (float amount : {0.125f, 0.5f, 1.0f}) {
        img.FillAmount = amount;
        UiSystem::Update(0.0f);
        // Triangle fan area over the rect's area is the fill for a square-ish sweep at corners.
        const auto& list = canvas->DrawList();
        float area = 0;
        for (size_t i = 0; i < list.Indices.size(); i += 3) {
            const glm::vec2 a = list.Vertices[list.Indices[i]].Position, b = list.Vertices[list.Indices[i + 1]].Position,
                            c = list.Vertices[list.Indices[i + 2]].Position;
            // Half the cross product of two sides is a triangle's area. The absolute value makes
            // the order of the corners irrelevant; with mixed signs triangles could cancel out.
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        EXPECT_NEAR(area / (200 * 100), amount, 0.01f) << amount;
    }
}

TEST_F(UiFixture, WorldAnchorFollowsItsTargetAndHidesBehindTheCamera) {
    auto& target = GameObject::Create("Station");
    auto& label = RectTransform::Create("Label", &canvas->Rect());
    label.SetSizeDelta({100, 40});
    label.gameObject().AddComponent<Ui::Image>();
    auto& anchor = label.gameObject().AddComponent<WorldAnchor>();
    anchor.Target = &target;
    anchor.ScreenOffset = {0, -50};
    // Stands in for a camera: it gives screen x and y, and a z that tells how far in front the
    // point is. The target at (10, 20, 5) lands on (640, 760), and the offset of -50, counted in
    // screen pixels with y down, lifts the label to 710.
    anchor.Projection = [](glm::vec3 p) { return glm::vec3(p.x * 10.0f + 540.0f, 960.0f - p.y * 10.0f, p.z); };
    target.transform().SetPosition({10, 20, 5});
    UiSystem::Update(0.0f);
    const glm::vec4 r = label.ScreenRect();
    EXPECT_NEAR(r.x + r.z * 0.5f, 640.0f, 0.01f);
    EXPECT_NEAR(r.y + r.w * 0.5f, 710.0f, 0.01f);
    EXPECT_TRUE(UiSystem::Raycast({640, 710}) == &label.gameObject());
    // Only the depth changes sign, so the projected x and y are the same as before. The label must
    // vanish because of z alone, from the draw list and from the touches alike.
    target.transform().SetPosition({10, 20, -5});
    UiSystem::Update(0.0f);
    EXPECT_FALSE(anchor.IsShown());
    EXPECT_TRUE(canvas->DrawList().Commands.empty());
    EXPECT_EQ(UiSystem::Raycast({640, 710}), nullptr);
}

// Without meshes (a headless run) the canvases still lay out, take touches and hit the same
// elements; only the draw lists stay empty.
TEST_F(UiFixture, WithoutMeshesTouchesStillFindTheirButtons) {
    int front = 0, back = 0;
    ButtonAt("Back", canvas->Rect(), {40, 40}, {200, 200}, back);
    ButtonAt("Front", canvas->Rect(), {100, 100}, {200, 200}, front);
    struct Case {
        bool meshes;
        bool listFilled;
    };
    // Goes from headless to drawn and back, so the switch is tested in both directions: the last
    // round must also empty the list that the drawn round filled.
    for (auto [meshes, listFilled] : std::initializer_list<Case>{{false, false}, {true, true}, {false, false}}) {
        UiSystem::SetBuildsMeshes(meshes);
        UiSystem::Update(0.0f);
        EXPECT_EQ(!canvas->DrawList().Indices.empty(), listFilled) << meshes;
        // Back covers 40..240 and Front 100..300, so the first tap can reach only Back, while the
        // second lies in both. Each round adds one click to each button, which makes 3 and 3 after
        // three rounds.
        Tap({60, 60});    // only the back one
        Tap({150, 150});  // both: the front one is on top
        EXPECT_EQ(UiSystem::Raycast({250, 250}), &canvas->Rect().transform().Find("Front")->gameObject()) << meshes;
    }
    UiSystem::SetBuildsMeshes(true);
    EXPECT_EQ(back, 3);
    EXPECT_EQ(front, 3);
}

// Every change the layout or the touch targets read reaches the screen on the frame after it,
// drawn or headless, and is still there on the frame after that.
TEST_F(UiFixture, KeptLayoutAndTouchTargetsFollowEveryChange) {
    // The whole sequence runs once headless and once drawn, on elements built anew, because the
    // touch targets may be gathered in a different way in the two modes.
    for (bool meshes : {false, true}) {
        UiSystem::SetBuildsMeshes(meshes);
        auto& panel = Box("Panel", canvas->Rect(), {100, 100}, {400, 200});
        panel.gameObject().AddComponent<Ui::Image>();
        // The badge hangs by its own top-right corner on the panel's, so it shows whether a child
        // follows when only its parent changes.
        auto& badge = RectTransform::Create("Badge", &panel);
        badge.SetAnchorMin(glm::vec2(1.0f));
        badge.SetAnchorMax(glm::vec2(1.0f));
        badge.SetPivot(glm::vec2(1.0f));
        badge.SetSizeDelta({40, 40});
        auto& badgeImage = badge.gameObject().AddComponent<Ui::Image>();
        // A row laid out by its group: the button follows the label's preferred width.
        auto& row = Box("Row", canvas->Rect(), {100, 400}, {600, 80});
        auto& h = row.gameObject().AddComponent<HorizontalLayoutGroup>();
        h.ControlWidth = h.ControlHeight = true;
        h.ForceExpandWidth = false;
        auto& label = RectTransform::Create("Label", &row);
        auto& labelWidth = label.gameObject().AddComponent<LayoutElement>();
        labelWidth.PreferredWidth = 100;
        auto& button = RectTransform::Create("Button", &row);
        button.gameObject().AddComponent<LayoutElement>().PreferredWidth = 80;
        button.gameObject().AddComponent<Ui::Image>();
        // A tag fitted to its text with a cap beside it, in a row of its own.
        auto& tagRow = Box("TagRow", canvas->Rect(), {100, 600}, {800, 60});
        auto& tagGroup = tagRow.gameObject().AddComponent<HorizontalLayoutGroup>();
        tagGroup.ControlWidth = tagGroup.ControlHeight = true;
        tagGroup.ForceExpandWidth = false;
        auto& tag = RectTransform::Create("Tag", &tagRow).gameObject().AddComponent<Ui::Text>();
        tag.Settings.FontSize = 40;
        tag.SetText("ab");
        auto& cap = RectTransform::Create("Cap", &tagRow);
        cap.gameObject().AddComponent<LayoutElement>().PreferredWidth = 40;
        cap.gameObject().AddComponent<Ui::Image>();
        // Measures the later text in advance with the tag's settings, so the expected place of the
        // cap does not depend on the layout under test.
        const float grown =
            TextLayout::Build("ab ab ab ab ab", tag.Settings, {0, 0}, FontSet::Default(), nullptr).ContentSize.x;
        // Looked up at the time of use and not stored, because a step further down is what creates
        // this element.
        auto late = [&] { return panel.transform().Find("Late")->gameObject().GetComponent<RectTransform>(); };
        UiSystem::Update(0.0f);
        // A second frame without changes, so that the first step already starts from kept results
        // and not from the first layout.
        UiSystem::Update(0.0f);
        ASSERT_EQ(UiSystem::Raycast({680, 120}), nullptr);

        struct Step {
            const char* what;
            std::function<void()> change;
            glm::vec2 probe;
            const char* hit;  // null: nothing
            // An element the layout itself must have placed, before any touch asks for the
            // targets: where its pivot stands in canvas world units.
            const RectTransform* placed = nullptr;
            glm::vec2 at{0.0f};
        };
        // Every step starts from what the steps before it left, so the order is fixed, and
        // inserting one shifts the numbers of those after it.
        const Step steps[] = {
            {"the panel widens by its field",
             [&] {
                 // The panel's right edge moves from 500 to 700 and the badge goes with it to
                 // 660..700 x 100..140. Its pivot is its top-right corner, so that stands at (700,
                 // 1820) in world units.
                 panel.SetSizeDelta({600, 200});
             },
             {680, 120},
             "Badge",
             &badge,
             {700, 1920 - 100}},
            {"the badge is hidden", [&] { badge.gameObject().SetActive(false); }, {680, 120}, "Panel"},
            {"a button is added while it is hidden",
             [&] {
                 // Inside the panel at (100, 100) this offset gives 150..210 on both axes, which
                 // contains the probe at (160, 160).
                 Box("Late", panel, {50, 50}, {60, 60}).gameObject().AddComponent<Ui::Image>();
             },
             {160, 160},
             "Late"},
            {"the badge is shown again", [&] { badge.gameObject().SetActive(true); }, {680, 120}, "Badge"},
            {"the badge lets touches through", [&] { badgeImage.RaycastTarget = false; }, {680, 120}, "Panel"},
            {"the badge catches them again", [&] { badgeImage.RaycastTarget = true; }, {680, 120}, "Badge"},
            {"the badge is scaled up about its corner",
             [&] {
                 // The scaling is about the pivot, the badge's top-right corner, so it grows left
                 // and down to 620..700 x 100..180. The probe at (630, 170) is inside only at the
                 // new size.
                 badge.transform().SetLocalScale({2, 2, 1});
             },
             {630, 170},
             "Badge"},
            {"the panel's image is switched off",
             [&] { panel.gameObject().GetComponent<Ui::Image>()->SetEnabled(false); },
             {300, 250},
             nullptr},
            {"the row's label asks for more room", [&] { labelWidth.PreferredWidth = 300; }, {450, 440}, "Button"},
            // Switching a group on says nothing to the rect: the walk must still find it reading.
            {"the row's group is off while its label shrinks, then on again",
             [&] {
                 h.SetEnabled(false);
                 UiSystem::Update(0.0f);
                 // With the group working, this width would put the button at 250..330. While the
                 // group is off nothing may move, so the button stays at 400..480 and the probe
                 // finds nothing until the group is on again.
                 labelWidth.PreferredWidth = 150;
                 UiSystem::Update(0.0f);
                 EXPECT_EQ(UiSystem::Raycast({270, 440}), nullptr);  // still where the label was
                 h.SetEnabled(true);
             },
             {270, 440},
             "Button"},
            {"the row's label asks for more room again", [&] { labelWidth.PreferredWidth = 300; }, {450, 440}, "Button"},
            // The panel spans x 100..700, y 100..300; its badge, scaled up, 620..700 x 100..180.
            {"the panel's pivot moves to its centre: the badge follows its corner",
             [&] {
                 // The anchored offset stays and now holds the centre, not the corner: the panel's
                 // middle comes to (100, 100), so it covers x -200..400 and y 0..200. The badge's
                 // corner follows to (400, 0) on the screen, world y 1920.
                 panel.SetPivot({0.5f, 0.5f});
             },
             {390, 10},
             "Badge",
             &badge,
             {400, 1920}},
            {"the panel is moved by its transform, as a tween would",
             [&] { panel.transform().SetLocalPosition(panel.transform().LocalPosition() + glm::vec3(300, 0, 0)); },
             {690, 10},
             "Badge"},
            // A move by the transform is no layout change: the layout takes it up when the
            // element is next placed, whatever else changed in the frame.
            {"the badge is moved by its transform in the frame the panel widens",
             [&] {
                 // The panel, itself moved by its transform before, now has its centre at x 400;
                 // at 800 wide its right edge is at 800. The badge's move of -100 has to survive
                 // being placed again, so its corner stands at 700 and not at 800. Had the layout
                 // dropped the move, the probe would find the panel's place empty.
                 badge.transform().SetLocalPosition(badge.transform().LocalPosition() - glm::vec3(100, 0, 0));
                 panel.SetSizeDelta({800, 200});
             },
             {690, 10},
             "Badge",
             &badge,
             {700, 1920}},
            {"the panel narrows again: the badge keeps its move",
             [&] { panel.SetSizeDelta({600, 200}); },
             {590, 10},
             "Badge",
             &badge,
             {600, 1920}},
            {"the row's button is moved by its transform: its group puts it back",
             [&] { button.transform().SetLocalPosition(button.transform().LocalPosition() + glm::vec3(0, 300, 0)); },
             {450, 440},
             "Button",
             &button,
             {440, 1920 - 400 - 40}},
            // Late now spans 150..210 x 50..110.
            {"the badge is re-parented onto the late button",
             [&] {
                 badge.SetParent(late());
                 // Clears the offset the badge has carried along, so its corner sits exactly on
                 // the late button's corner at (210, 50).
                 badge.SetAnchoredPosition({0, 0});
             },
             {200, 60},
             "Badge"},
            {"a group above lets touches through",
             [&] { panel.gameObject().AddComponent<CanvasGroup>().BlocksRaycasts = false; },
             {200, 60},
             nullptr},
            {"the group blocks them again",
             [&] { panel.gameObject().GetComponent<CanvasGroup>()->BlocksRaycasts = true; },
             {200, 60},
             "Badge"},
            {"the badge goes back to the panel, over the late button",
             [&] { badge.SetParent(&panel); },
             {200, 60},
             "Badge"},
            {"the badge is put behind its sibling", [&] { badge.transform().SetAsFirstSibling(); }, {200, 60}, "Late"},
            {"the late button grows while its parent is off and the screen is touched",
             [&] {
                 panel.gameObject().SetActive(false);
                 late()->SetSizeDelta({120, 120});
                 // This frame and the touch after it run with the panel off, so the targets are
                 // gathered without its subtree. When it comes back, both the subtree and the size
                 // set meanwhile must be taken up: the button then covers 150..270 x 50..170.
                 UiSystem::Update(0.0f);
                 EXPECT_EQ(UiSystem::Raycast({260, 160}), nullptr);  // gathered while it is off
                 panel.gameObject().SetActive(true);
             },
             {260, 160},
             "Late"},
            // The tag's cap sits right after the text.
            {"the tag's text grows and pushes its cap along",
             [&] { tag.SetText("ab ab ab ab ab"); },
             {100 + grown + 20, 630},
             "Cap"},
            {"the screen halves", [] { Screen::SetSize(540, 960); }, {225, 220}, "Button"},
        };
        for (const Step& step : steps) {
            step.change();
            for (int frame = 0; frame < 2; ++frame) {  // the frame of the change, then one that keeps it
                UiSystem::Update(0.0f);
                // Checked before the touch on purpose: Raycast may itself bring things up to date,
                // and then it could hide a layout that Update had left behind.
                if (step.placed) {
                    EXPECT_NEAR(step.placed->transform().Position().x, step.at.x, 0.01f)
                        << step.what << " frame " << frame;
                    EXPECT_NEAR(step.placed->transform().Position().y, step.at.y, 0.01f)
                        << step.what << " frame " << frame;
                }
                GameObject* hit = UiSystem::Raycast(step.probe);
                EXPECT_EQ(hit ? hit->Name() : std::string("nothing"), step.hit ? step.hit : "nothing")
                    << step.what << (meshes ? " (drawn)" : " (headless)") << " frame " << frame;
            }
        }
        // World units are pixels of the halved screen. The label's 300 and half of the button's 80
        // follow the row's start at 100, which makes 440 canvas units and 220 pixels.
        EXPECT_NEAR(button.transform().Position().x, (100.0f + 300.0f + 40.0f) * 0.5f, 0.01f);
        // Clears the tree and restores the screen before the second pass, which builds elements
        // with the same names and counts on the same 1080 x 1920 numbers.
        GameObject::DestroyImmediate(&panel.gameObject());
        GameObject::DestroyImmediate(&row.gameObject());
        GameObject::DestroyImmediate(&tagRow.gameObject());
        Screen::SetSize(1080, 1920);
    }
    UiSystem::SetBuildsMeshes(true);
}

// A label's preferred size is measured once and kept: each change that alters it must be seen.
TEST_F(UiFixture, LabelPreferredSizeFollowsItsTextSettingsAndWidth) {
    // No Update runs in this test: PreferredSize has to notice by itself that what it kept is out
    // of date.
    auto& rt = Box("Label", canvas->Rect(), {0, 0}, {400, 100});
    auto& label = rt.gameObject().AddComponent<Ui::Text>();
    label.Settings.FontSize = 30;
    label.SetText("Coins");
    struct Case {
        const char* what;
        std::function<void()> change;
        int axis;  // the axis that must grow
    };
    const Case cases[] = {
        {"a longer text", [&] { label.SetText("Coins and gems"); }, 0},
        {"a bigger font", [&] { label.Settings.FontSize = 60; }, 0},
        {"a narrower box wraps it",
         [&] {
             // Only the width changes, from 400 to 120. The text, already at size 60, then breaks
             // into more lines, so it is the preferred height that grows.
             rt.SetSizeDelta({120, rt.SizeDelta().y});
         },
         1},
        {"more line spacing", [&] { label.Settings.LineSpacing = 2.0f; }, 1},
    };
    for (const Case& c : cases) {
        // Read again for every case, since the changes add up: each size is compared with the one
        // just before it and not with the first.
        const glm::vec2 before = label.PreferredSize();
        EXPECT_EQ(label.PreferredSize(), before) << c.what;  // asked again unchanged
        c.change();
        EXPECT_GT(label.PreferredSize()[c.axis], before[c.axis]) << c.what;
    }
}

// Random changes of every kind the layout and the touch targets are kept behind, on a small tree
// of plain elements, a row laid out by its group and a fitted label: after each change, what the
// kept walks give (element positions and what a grid of touches hits) must be what a walk of
// every element gives.
TEST_F(UiFixture, KeptWalksMatchAFullWalkAfterRandomChanges) {
    UiSystem::SetBuildsMeshes(false);
    // Holds the elements whose positions are compared and from which the changes pick. These are
    // plain pointers, so no change in the table may destroy an element; they only add, move or
    // switch off.
    std::vector<RectTransform*> rects{&canvas->Rect()};
    auto add = [&](const char* name, RectTransform& parent, glm::vec2 topLeft, glm::vec2 size) -> RectTransform& {
        auto& rt = Box(name, parent, topLeft, size);
        rt.gameObject().AddComponent<Ui::Image>();
        rects.push_back(&rt);
        return rt;
    };
    auto& a = add("A", canvas->Rect(), {50, 50}, {500, 600});
    auto& b = add("B", a, {40, 40}, {200, 200});
    add("F", add("C", b, {20, 20}, {80, 80}), {10, 10}, {40, 40});
    auto& d = add("D", a, {100, 300}, {300, 200});
    add("E", d, {10, 10}, {100, 100});
    auto& row = add("Row", canvas->Rect(), {50, 800}, {900, 120});
    auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.ControlWidth = group.ControlHeight = true;
    group.ForceExpandWidth = false;
    group.Spacing = 10;
    // Made without Box because the group decides their place. A random size or position given to a
    // cell must therefore be put right again by the group.
    for (const char* name : {"R1", "R2", "R3"}) {
        auto& cell = RectTransform::Create(name, &row);
        cell.gameObject().AddComponent<LayoutElement>().PreferredWidth = 120;
        cell.gameObject().AddComponent<Ui::Image>();
        rects.push_back(&cell);
    }
    // Two layers over the whole screen, one above the other: a card moves between them as it is.
    RectTransform* layers[2];
    // The layers carry no image and are not in rects: they only hold others, catch no touch and
    // are never picked for a change.
    for (int i = 0; i < 2; ++i) {
        layers[i] = &RectTransform::Create(i ? "Layer2" : "Layer1", &canvas->Rect());
        layers[i]->Stretch();
    }
    // Sheet and card overlap, the card's 200..500 x 1100..1400 lying inside the sheet's 100..600 x
    // 1000..1500. Moving the card between the layers therefore changes who gets the touch without
    // changing any place.
    auto& sheet = add("Sheet", *layers[1], {100, 1000}, {500, 500});
    add("SheetTop", sheet, {0, 0}, {250, 250});
    add("SheetCorner", sheet, {250, 250}, {250, 250});
    auto& card = add("Card", *layers[0], {200, 1100}, {300, 300});
    add("Face", card, {20, 20}, {100, 100});
    auto& labelRect = add("Label", canvas->Rect(), {600, 100}, {100, 60});
    // The add helper gives an image to whatever it makes; here it starts switched off, so that at
    // first only the text is there to be hit.
    labelRect.gameObject().GetComponent<Ui::Image>()->SetEnabled(false);
    auto& label = labelRect.gameObject().AddComponent<Ui::Text>();
    label.Settings.FontSize = 40;
    label.SetText("x");
    auto& fitter = labelRect.gameObject().AddComponent<ContentSizeFitter>();
    fitter.HorizontalFit = FitMode::PreferredSize;
    // A label over a point of the world, with a badge on it; it may go behind the camera.
    auto& over = add("Over", canvas->Rect(), {0, 0}, {160, 90});
    add("OverBadge", over, {100, 10}, {50, 50});
    auto& overAnchor = over.gameObject().AddComponent<WorldAnchor>();
    // Projects to (500, 600) on the screen: 20 * 10 + 300 and 900 - 30 * 10. The positive z puts
    // it in front of the camera.
    overAnchor.WorldPoint = {20, 30, 5};
    overAnchor.Projection = [](glm::vec3 p) { return glm::vec3(p.x * 10.0f + 300.0f, 900.0f - p.y * 10.0f, p.z); };

    // The fixed seed makes the run repeat the same changes, so the number in a failure message
    // leads back to the same step.
    std::mt19937 rng(7);
    // Starts at index 1 by default, which leaves the canvas itself out of the changes. pick(0)
    // lets the canvas in where it serves only as a new parent. The size is read at each call, so
    // elements added on the way can be picked too.
    auto pick = [&](size_t from = 1) { return rects[from + rng() % (rects.size() - from)]; };
    auto amount = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"size",
         [&] {
             pick()->SetSizeDelta({amount(20, 400), amount(20, 400)});
         }},
        {"pivot",
         [&] {
             pick()->SetPivot({amount(0, 1), amount(0, 1)});
         }},
        {"anchors",
         [&] {
             auto* r = pick();
             const glm::vec2 lo{amount(0, 0.5f), amount(0, 0.5f)};
             // The upper anchor is the lower one plus up to 0.5, and the lower one is at most 0.5,
             // so the pair never crosses and never leaves the parent's 0..1.
             r->SetAnchorMin(lo);
             r->SetAnchorMax(lo + glm::vec2(amount(0, 0.5f), amount(0, 0.5f)));
         }},
        {"anchored position",
         [&] {
             pick()->SetAnchoredPosition({amount(-200, 200), amount(-200, 200)});
         }},
        {"moved by its transform",
         [&] {
             auto& t = pick()->transform();
             t.SetLocalPosition(t.LocalPosition() + glm::vec3(amount(-100, 100), amount(-100, 100), 0));
         }},
        // The layout does not walk to a switched-off subtree: a move made there is taken up when
        // it is back.
        {"moved by its transform while its parent is off",
         [&] {
             auto* r = pick();
             RectTransform* parent = r->ParentRect();
             if (!parent) return;
             // The parent may already be off from an earlier change, so its own state is put back
             // at the end and not simply switched on.
             const bool was = parent->gameObject().ActiveSelf();
             parent->gameObject().SetActive(false);
             auto& t = r->transform();
             t.SetLocalPosition(t.LocalPosition() + glm::vec3(amount(-100, 100), amount(-100, 100), 0));
             // A frame has to pass while the parent is off. Without it the switching off and on
             // would cancel out before any walk had met the subtree in that state.
             UiSystem::Update(0.0f);
             parent->gameObject().SetActive(was);
         }},
        {"scaled",
         [&] {
             pick()->transform().SetLocalScale({amount(0.5f, 1.5f), amount(0.5f, 1.5f), 1});
         }},
        {"hidden or shown",
         [&] {
             auto& go = pick()->gameObject();
             go.SetActive(!go.ActiveSelf());
         }},
        {"image switched",
         [&] {
             if (auto* img = pick()->gameObject().GetComponent<Ui::Image>()) img->SetEnabled(!img->Enabled());
         }},
        {"re-parented",
         [&] {
             auto* r = pick();
             auto* to = pick(0);
             // Putting an element below its own descendant would close a loop in the tree, so such
             // a pick is dropped and the round changes nothing. The random flag covers both ways
             // of re-parenting, with the place on the screen kept and with it given up.
             if (!to->transform().IsChildOf(r->transform())) r->SetParent(to, rng() % 2 == 0);
         }},
        {"put first among its siblings", [&] { pick()->transform().SetAsFirstSibling(); }},
        {"an element added",
         [&] {
             add("New", *pick(0), {amount(0, 300), amount(0, 300)}, {60, 60});
         }},
        {"the label's text", [&] { label.SetText(std::string(1 + rng() % 12, 'w')); }},
        {"the card changes layers",
         [&] { card.SetParent(card.ParentRect() == layers[0] ? layers[1] : layers[0], false); }},
        {"the screen", [&] { Screen::SetSize(rng() % 2 ? 1080 : 720, rng() % 2 ? 1920 : 1280); }},
        {"the label over the world moves",
         [&] {
             // Projects to x 0..1000 and y -100..1700, so the label mostly stays on the large
             // screen but may leave it at the top. The depth is kept, so a label behind the camera
             // stays there.
             overAnchor.WorldPoint = {amount(-30, 70), amount(-80, 100), overAnchor.WorldPoint.z};
         }},
        {"the label over the world goes behind the camera or comes back",
         [&] { overAnchor.WorldPoint.z = -overAnchor.WorldPoint.z; }},
        // One subtree moves while another, drawn before or after it, gains or loses targets.
        {"one element moves while another is switched",
         [&] {
             // The two picks are independent and may hit the same element or one inside the other,
             // so a move and a switch can also meet in one subtree.
             auto& t = pick()->transform();
             t.SetLocalPosition(t.LocalPosition() + glm::vec3(amount(-100, 100), amount(-100, 100), 0));
             auto& go = pick()->gameObject();
             go.SetActive(!go.ActiveSelf());
         }},
        {"one element moves while another's image is switched",
         [&] {
             auto& t = pick()->transform();
             t.SetLocalPosition(t.LocalPosition() + glm::vec3(amount(-100, 100), amount(-100, 100), 0));
             if (auto* img = pick()->gameObject().GetComponent<Ui::Image>()) img->SetEnabled(!img->Enabled());
         }},
    };
    struct Seen {
        std::vector<glm::vec3> positions;
        std::vector<std::string> hits;
    };
    auto look = [&] {
        // The state is read after the second frame, so a change that shows for one frame and is
        // then overwritten by something kept would be noticed.
        for (int frame = 0; frame < 2; ++frame) UiSystem::Update(0.0f);
        Seen seen;
        for (auto* r : rects) seen.positions.push_back(r->transform().Position());
        // A grid of 24 x 43 touches, 45 pixels apart. Elements smaller than that can slip between
        // the points, but their positions are still compared. On a smaller screen some of the
        // points lie outside it.
        for (float x = 10; x < 1080; x += 45)
            for (float y = 10; y < 1920; y += 45) {
                GameObject* hit = UiSystem::Raycast({x, y});
                seen.hits.push_back(hit ? hit->Name() : "-");
            }
        return seen;
    };
    // Fills the kept state once before the first change; otherwise the first round would compare
    // one full walk with another.
    look();
    for (int i = 0; i < 600; ++i) {
        const Change& change = changes[rng() % std::size(changes)];
        change.apply();
        const Seen kept = look();
        // Nothing but this mark differs between the two looks, so any difference in what they see
        // comes from something the kept walk missed.
        for (auto* r : rects) r->MarkChanged(true);
        const Seen full = look();
        // Compared exactly, since both walks should do the same arithmetic on the same values. The
        // test stops at the first difference, because later changes would build on a state already
        // known to differ.
        ASSERT_EQ(kept.positions, full.positions) << "after change " << i << ": " << change.what;
        ASSERT_EQ(kept.hits, full.hits) << "after change " << i << ": " << change.what;
    }
    UiSystem::SetBuildsMeshes(true);
}

// A label placed by its transform every frame, as the gameplay screen places its widgets, slides
// while the finger is far from it, so its touch targets are put off. A frame that also turns or
// scales it, or moves or scales what holds it, is no plain slide: a touch inside where it now is,
// but outside where it was, finds it.
TEST_F(UiFixture, ASlidingLabelTurnedScaledOrCarriedTakesTouchesWhereItIs) {
    UiSystem::SetBuildsMeshes(false);
    // A target far below the label, at y 1500..1700. Touching it asks for the touch targets
    // without coming near the label, even when that is scaled up three times and reaches down to y
    // 950.
    Box("Bar", canvas->Rect(), {0, 1500}, {1080, 200}).gameObject().AddComponent<Ui::Image>();
    auto& holder = RectTransform::Create("Holder", &canvas->Rect());
    holder.Stretch();
    auto& label = RectTransform::Create("Label", &holder);
    label.SetSizeDelta({200, 100});
    label.gameObject().AddComponent<Ui::Image>();
    struct Case {
        const char* what;
        std::function<void()> change;
        glm::vec2 probe;  // from the label's centre, screen pixels
    };
    // The label is 200 x 100, so unchanged it reaches 100 to each side of its centre and 50 up and
    // down. Apart from the moved holder, each probe lies beyond that and inside the changed label:
    // turned it reaches 100 down, scaled three times 300 sideways, and under a holder scaled by
    // two 200 sideways.
    const Case cases[] = {
        {"turned a quarter", [&] { label.transform().SetLocalEulerAngles({0, 0, 90}); }, {0, 90}},
        {"scaled up three times", [&] { label.transform().SetLocalScale({3, 3, 1}); }, {250, 0}},
        {"its holder moved aside", [&] { holder.transform().SetLocalPosition(holder.transform().LocalPosition() + glm::vec3(300, 0, 0)); }, {0, 0}},
        {"its holder scaled up", [&] { holder.transform().SetLocalScale({2, 2, 1}); }, {150, 0}},
    };
    float x = 300.0f;
    // Sets the world position, so the label's centre is at (x, 800) on the screen even when its
    // holder has moved or been scaled in the same frame; only its local place then differs.
    auto slide = [&] {
        x += 7.0f;
        label.transform().SetPosition({x, 1120.0f, 0.0f});  // screen y 800
        UiSystem::Update(0.0f);
        return UiSystem::Raycast({540, 1600});  // the frame's first touch, far from the label
    };
    for (const Case& c : cases) {
        // Four plain slides with touches only on the bar, so that the label's targets are behind
        // by the time the change comes.
        for (int frame = 0; frame < 4; ++frame) ASSERT_EQ(slide(), &canvas->Rect().transform().Find("Bar")->gameObject());
        // Comes before the slide's Update, so the change and the slide fall into the same frame
        // and the slide could be mistaken for all that happened.
        c.change();
        EXPECT_EQ(slide()->Name(), "Bar") << c.what;
        // The second touch of the frame, this time at the label: the targets that were put off
        // have to be brought up to date now, with the change included.
        GameObject* hit = UiSystem::Raycast(glm::vec2(x, 800) + c.probe);
        EXPECT_EQ(hit ? hit->Name() : "nothing", "Label") << c.what;
        // Puts label and holder back for the next case. Only x is left alone, so the label goes on
        // sliding from where it is.
        label.transform().SetLocalEulerAngles({0, 0, 0});
        label.transform().SetLocalScale({1, 1, 1});
        holder.transform().SetLocalScale({1, 1, 1});
        holder.Stretch();
        holder.SetAnchoredPosition({0, 0});
    }
    UiSystem::SetBuildsMeshes(true);
}

// A label over the world moves every frame while a finger holds the screen, as the widgets over
// stations and dead ends do under a moving camera: each frame's touch lands on where the label is
// that frame, also on the frame something beside it or inside it appears or goes.
TEST_F(UiFixture, ALabelMovingEveryFrameTakesTouchesWhereItIsThatFrame) {
    UiSystem::SetBuildsMeshes(false);
    Box("Bar", canvas->Rect(), {0, 1500}, {1080, 200}).gameObject().AddComponent<Ui::Image>();
    auto& label = RectTransform::Create("Label", &canvas->Rect());
    label.SetSizeDelta({200, 100});
    label.gameObject().AddComponent<Ui::Image>();
    auto& anchor = label.gameObject().AddComponent<WorldAnchor>();
    float cameraX = 0.0f;
    // The world point stays at x 0 and the camera moves, so the label's centre is at 540 - cameraX
    // and always at height 800. The variable is captured by reference: changing it is enough to
    // move the label on the next Update.
    anchor.Projection = [&cameraX](glm::vec3 p) { return glm::vec3(p.x * 10.0f + 540.0f - cameraX, 800.0f, p.z); };
    auto& icon = Box("Icon", label, {10, 10}, {40, 40});
    icon.gameObject().AddComponent<Ui::Image>();
    // After the label in drawing order, so its targets follow the label's in the canvas's list.
    auto& after = Box("After", canvas->Rect(), {900, 100}, {100, 100});
    after.gameObject().AddComponent<Ui::Image>();
    struct Frame {
        const char* what;
        float move;       // of the camera, pixels: the label moves the other way
        bool touchLabel;  // besides touches elsewhere first and where it stood the frame before
        std::function<void()> change;
    };
    // The frames follow one another, and both the camera's place and what was added or hidden
    // carry over. Their order sets up the cases, for example a change made in a frame that does
    // not touch the label and must be found by the next one.
    const Frame frames[] = {
        {"nothing else", 7, true, [] {}},
        {"nothing else once more", 7, true, [] {}},
        {"nothing else, touched only away from the label", 7, false, [] {}},
        // Back where its touch targets were last written, and something after it loses one.
        {"the camera turns back and the element after it is hidden", -7, true,
         [&] { after.gameObject().SetActive(false); }},
        {"the element after it comes back", 7, true, [&] { after.gameObject().SetActive(true); }},
        {"touched only away from it again", 7, false, [] {}},
        {"a badge appears on the label", 7, true,
         [&] { Box("Badge", label, {150, 10}, {40, 40}).gameObject().AddComponent<Ui::Image>(); }},
        {"the icon is hidden", 7, true, [&] { icon.gameObject().SetActive(false); }},
        {"the icon comes back while only touched away", 7, false, [&] { icon.gameObject().SetActive(true); }},
        {"the camera turns back two frames", -14, true, [] {}},
        {"a button appears behind everything", 7, true,
         [&] {
             // Covers the whole screen as the first sibling, so it lies under everything else.
             // From here on a touch that misses the other elements finds it, and the new target
             // comes before those of the label in drawing order.
             auto& back = Box("Back", canvas->Rect(), {0, 0}, {1080, 1920});
             back.gameObject().AddComponent<Ui::Image>();
             back.transform().SetAsFirstSibling();
         }},
        {"the label goes behind the camera", 7, true, [&] { anchor.WorldPoint.z = -1.0f; }},
        {"the label comes back", 7, true, [&] { anchor.WorldPoint.z = 1.0f; }},
        {"nothing else at last", 7, true, [] {}},
        {"nothing else, the last time", 7, true, [] {}},
    };
    anchor.WorldPoint = {0, 0, 1};
    UiSystem::Update(0.0f);
    EXPECT_EQ(UiSystem::Raycast({540, 800}), &label.gameObject());
    for (const Frame& frame : frames) {
        // The camera and the extra change are both set before the one Update, so they reach the
        // layout in the same frame.
        cameraX += frame.move;
        frame.change();
        UiSystem::Update(0.0f);
        const bool shown = anchor.WorldPoint.z > 0.0f;
        const float x = 540.0f - cameraX;  // the label's centre; its icon at x - 90 .. x - 50
        auto name = [](glm::vec2 p) {
            GameObject* hit = UiSystem::Raycast(p);
            return hit ? hit->Name() : std::string("nothing");
        };
        // Asked of the tree and not noted by the step, so the expected answer for a miss changes
        // by itself in the frame the large button appears.
        const bool back = canvas->Rect().transform().Find("Back") != nullptr;
        const std::string under = back ? "Back" : "nothing";
        // The frame's first touch far from the label, then one where an edge of it stood the
        // frame before and no longer does.
        EXPECT_EQ(name({540, 1600}), "Bar") << frame.what;
        // Picks a point half a move outside the edge the label has just left. With a move of 7 the
        // label goes left, its right edge from x + 107 to x + 100, and the probe is at x + 103.5.
        // With -14 it goes right, its left edge from x - 114 to x - 100, and the probe is at x -
        // 107.
        const float edge = frame.move > 0 ? x + 100 + frame.move * 0.5f : x - 100 + frame.move * 0.5f;
        EXPECT_EQ(name({edge, 800}), under) << frame.what;
        EXPECT_EQ(name({950, 150}), after.gameObject().ActiveSelf() ? "After" : under) << frame.what;
        // In such a frame nothing asks for the label where it now is, so its targets may stay
        // behind; the following frames must still find it in the right place.
        if (!frame.touchLabel) continue;
        // The icon lies on the label, so it takes the touch if both are shown. With the icon off
        // the label gets it, and with the label behind the camera neither does.
        EXPECT_EQ(name({x - 70, 770}), shown && icon.gameObject().ActiveSelf() ? "Icon" : shown ? "Label" : under)
            << frame.what;
        EXPECT_EQ(name({x, 800}), shown ? "Label" : under) << frame.what;
        // The bar is asked again after the label: bringing the label's targets up to date in the
        // middle of a frame must not disturb those of the others.
        EXPECT_EQ(name({540, 1600}), "Bar") << frame.what;
    }
    UiSystem::SetBuildsMeshes(true);
}
