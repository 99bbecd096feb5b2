// The HUD's building blocks: bars and gauges, the resource lines, the settings switch, the ring
// gauge's mesh, the level-up banner, the resource counter and the two-state image.
#include "support/HudWorld.h"
#include "platform/text/SpriteAtlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/texts/SumExtensions.h"
#include "shared/localization/Localization.h"
#include "shared/texts/LocalizationExtension.h"
#include "shared/time/TimeExtensions.h"
#include "stations/progression/IProgressionTaskShortcuts.h"
#include "stations/progression/ProgressionTask.h"
#include "ui/buttons/UIButton.h"
#include "hud/GameplayScreen.h"
#include "stations/ui/ProgressionView.h"
#include "stations/ui/ProgressionViewProgressBar.h"
#include "stations/ui/ProgressionWidget.h"
#include "ui/elements/ChangeSettingsButton.h"
#include "ui/elements/LevelUpPanel.h"
#include "ui/elements/RadialRotationProgress.h"
#include "ui/elements/ResourcesUIItem.h"
#include "ui/elements/StateImage.h"
#include "ui/elements/ResourceItems.h"
#include "ui/elements/RoundedRadialProgress.h"
#include "ui/elements/HalfRadialProgress.h"
#include "ui/elements/UIProgressBar.h"
#include "ui/elements/UIProgressBarWithPercentage.h"
#include "frame/types/ResourceType.h"
#include "ui/rewardfly/ResourceIconProvider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

using namespace RailtripTest;
using namespace Game::Runtime::UI;
namespace Elements = Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements;
using Game::Runtime::Util::Extensions::SumExtensions;

// Builds a bare rectangle under the gameplay screen, so that what the tests add to it runs with
// the HUD's frames. The screen's object must have a RectTransform, as the pointer is dereferenced
// at once. Elements made one after another become siblings, which the counter test relies on.
Engine::Ui::RectTransform& Element(HudWorld& hud, const char* name, glm::vec2 size = {200.0f, 60.0f}) {
    auto& parent = *hud.gameplay->gameObject().GetComponent<Engine::Ui::RectTransform>();
    auto& rect = Engine::Ui::RectTransform::Create(name, &parent);
    rect.SetSizeDelta(size);
    return rect;
}

// Screen rectangles as x, y, width, height.
bool Overlap(const glm::vec4& a, const glm::vec4& b) {
    // Strict comparisons: rectangles that only touch don't overlap. With one spanning x from 0 to
    // 10 and the next starting at 10, 10 < 10 is false.
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}
// Shared edges count as inside, so a rectangle lies inside itself.
bool Inside(const glm::vec4& inner, const glm::vec4& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.z <= outer.x + outer.z &&
           inner.y + inner.w <= outer.y + outer.w;
}

template <class T>
T& Add(Engine::Ui::RectTransform& rect) {
    return rect.gameObject().AddComponent<T>();
}

}  // namespace

TEST(ProgressBars, TheScaledBarClampsAndStopsWithItsObjectTheFilledOneClampsOnlyWhenAsked) {
    HudWorld hud;
    auto& rect = Element(hud, "Bar");
    auto& fill = Element(hud, "Fill");
    auto& bar = Add<UIProgressBar>(rect);
    bar.SetFill(fill.transform());
    // 1.4 must be cut to a full scale of 1. The 0.3 s run below outlasts the 0.2 s given here, so
    // the end value is checked and not a point on the way.
    bar.SetProgress(1.4f, 0.2f);
    hud.Seconds(0.3f);
    EXPECT_FLOAT_EQ(fill.transform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(fill.transform().LocalScale().y, 1.0f);
    // With a duration of zero a single frame is enough for the new value to show, and -1 is cut to
    // 0.
    bar.SetProgress(-1.0f, 0.0f);
    hud.Frames(1);
    EXPECT_FLOAT_EQ(fill.transform().LocalScale().x, 0.0f);
    // The fill is a sibling of the bar and not its child, so it lives on when the bar is
    // destroyed. The next frame has to run with the fill present and the bar gone.
    Engine::GameObject::Destroy(&rect.gameObject());
    hud.Frames(1);

    auto& filledRect = Element(hud, "Filled");
    auto& image = Add<Engine::Ui::Image>(filledRect);
    auto& value = Add<Engine::Ui::Text>(Element(hud, "Value"));
    auto& filled = Add<UIProgressBarWithPercentage>(filledRect);
    filled.SetParts(image, &value);
    struct Case {
        float value;
        bool immediately;
        float shown;
    };
    // The same 1.3 goes through both setters: SetProgress keeps it as it is,
    // SetProgressImmediately cuts it to 1. The immediate path also turns -0.5 and NaN into 0. NaN
    // needs its own case because every ordered comparison with it is false, so a clamp made of
    // plain comparisons can let it through.
    for (const Case c : {Case{0.4f, false, 0.4f}, Case{1.3f, false, 1.3f}, Case{1.3f, true, 1.0f}, Case{-0.5f, true, 0.0f},
                         Case{std::nanf(""), true, 0.0f}}) {
        if (c.immediately)
            filled.SetProgressImmediately(c.value);
        else
            filled.SetProgress(c.value);
        EXPECT_FLOAT_EQ(filled.FillProgress(), c.shown) << c.value;
    }
    filled.SetText("40%");
    EXPECT_EQ(value.GetText(), "40%");
}

TEST(ResourceLine, ShowsCollectedAgainstNeededThenATickAndChangesItsIconOnlyWhenTheTypeDoes) {
    HudWorld hud;
    auto& rect = Element(hud, "Line");
    UIResourceItem::Parts parts;
    parts.Icon = &Add<Engine::Ui::Image>(Element(hud, "Icon"));
    parts.Text = &Add<Engine::Ui::Text>(Element(hud, "Text"));
    parts.CompletedIcon = &Element(hud, "Tick").gameObject();
    parts.TextContainer = &Element(hud, "TextHolder").gameObject();
    parts.SearchIcon = &Element(hud, "SearchIcon").gameObject();
    // Both parts start hidden, so the text holder seen after the first SetText was switched on by
    // that call.
    parts.CompletedIcon->SetActive(false);
    parts.TextContainer->SetActive(false);
    auto& line = Add<UIResourceItem>(rect);
    line.SetParts(parts);

    line.SetText(150, 200, false, 0);
    EXPECT_TRUE(parts.TextContainer->ActiveSelf());
    EXPECT_FALSE(parts.CompletedIcon->ActiveSelf());
    // The expected text is built with the formatting helpers themselves, so this checks the
    // layout, collected before needed with a slash between, and not how a sum is written.
    EXPECT_EQ(parts.Text->GetText(), SumExtensions::GetPriceNoSprite(SumExtensions::Multiply(150)) + "/" +
                                          SumExtensions::GetPriceNoSprite(SumExtensions::Multiply(200)));
    line.SetText(150, 200, true, 21);
    EXPECT_EQ(parts.Text->GetText(), "50") << "short form: what is still missing";
    // Collected equals needed, which already counts as complete: the tick replaces the text, and
    // the search icon goes as well.
    line.SetText(200, 200, false, 0);
    EXPECT_FALSE(parts.TextContainer->ActiveSelf());
    EXPECT_TRUE(parts.CompletedIcon->ActiveSelf());
    EXPECT_FALSE(parts.SearchIcon->ActiveSelf());

    line.SetIcon(21);
    line.SetIcon(21);
    line.SetIcon(22);
    // 21 and then 22 make two changes; the repeated 21 in between adds none.
    EXPECT_EQ(line.IconChanges(), 2);
}

TEST(ResourceLine, EveryResourceHasItsOwnIconNotTheCoinsStandIn) {
    const auto* coin = Engine::SpriteAtlas::Default().Get(0);
    for (const auto& entry : Engine::EnumValues<Game::Runtime::Data::ResourceType>()) {
        const int index = static_cast<int>(entry.Value);
        const auto* icon = Engine::SpriteAtlas::Default().Get(index, Engine::SpriteAtlas::kResourceSheet);
        ASSERT_NE(icon, nullptr) << entry.Name;
        EXPECT_EQ(ResourceIconProvider::Get(index), icon) << entry.Name;
        // Index 0 is left out because its icon may rightly be the sprite it would be compared
        // with. For the others, equality would mean that a shared fallback is shown instead of the
        // resource's own picture.
        if (index != 0) {
            EXPECT_NE(icon, coin) << entry.Name;
        }
    }
}

TEST(SettingsSwitch, FlipsThroughItsSetterAndWithoutOneOnlyRefreshes) {
    HudWorld hud;
    auto& rect = Element(hud, "Switch");
    auto& image = Add<Engine::Ui::Image>(rect);
    Add<Engine::Ui::Button>(rect);
    auto& toggle = Add<ChangeSettingsButton>(rect);
    const auto* on = Engine::SpriteAtlas::Default().Find("ui/toggle_on");
    const auto* off = Engine::SpriteAtlas::Default().Find("ui/toggle_off");
    toggle.SetParts(ChangeSettingsButton::SettingsEnum::Sounds, image, on, off);
    bool value = true;
    // The getter and the setter work on the same local variable, so the switch holds no truth of
    // its own: Init shows what the getter returns, and ChangeState writes through the setter and
    // then shows the new value.
    toggle.Init([&value] { return value; }, [&value](bool v) { value = v; });
    EXPECT_EQ(image.SpriteRef, on);
    toggle.ChangeState();
    EXPECT_FALSE(value);
    EXPECT_EQ(image.SpriteRef, off);

    // A second Init replaces both callbacks. The value is false by now, so a flip would show up
    // both in the variable and in the picture.
    toggle.Init([&value] { return value; }, nullptr);
    toggle.ChangeState();
    EXPECT_FALSE(value) << "no setter: nothing changes";
    EXPECT_EQ(image.SpriteRef, off);
}

TEST(RingGauge, BuildsItsQuadsAndCapsFromTheProgress) {
    // One row of ring input with the mesh expected from it. A full circle is 120 quads, so 0.5
    // gives 60 and 0.25 gives 30. Caps close the two ends of an open arc; a full ring has no ends
    // and gets none. The rows with sides of 8 and 50 and the one with negative progress expect an
    // empty mesh.
    struct Case {
        float progress;
        bool clockwise, caps;
        float side;  // of the square rectangle
        size_t quads, capCount;
    };
    // These are corners, lowest x and y and then highest x and y, unlike the x, y, width and
    // height that Overlap and Inside take.
    const glm::vec4 big{-100.0f, -100.0f, 100.0f, 100.0f};
    for (const Case c : {Case{0.5f, false, true, 200.0f, 60, 2}, Case{0.5f, true, true, 200.0f, 60, 2},
                         Case{0.5f, false, false, 200.0f, 60, 0}, Case{1.0f, false, true, 200.0f, 120, 0},
                         Case{0.25f, false, true, 200.0f, 30, 2}, Case{0.5f, false, true, 8.0f, 0, 0},
                         Case{0.5f, false, true, 50.0f, 0, 0}, Case{-0.2f, false, true, 200.0f, 0, 0}}) {
        RoundedRadialProgress ring;
        ring.clockwise = c.clockwise;
        ring.roundedCaps = c.caps;
        ring.SetProgress(c.progress);
        const float h = c.side * 0.5f;
        const auto mesh = ring.BuildMesh(c.side == 200.0f ? big : glm::vec4(-h, -h, h, h));
        // An arc of n quads has n + 1 cross sections of two vertices, and neighbouring quads share
        // theirs. For 60 quads that is 122 vertices, and two caps of 16 bring it to 154. The
        // indices come to 60 * 6 + 2 * 14 * 3 = 444. Without quads the extra cross section must
        // not be counted, hence the zero.
        const size_t arcVertices = c.quads ? (c.quads + 1) * 2 : 0;
        EXPECT_EQ(mesh.Vertices.size(), arcVertices + c.capCount * 16) << c.progress << " side " << c.side;
        EXPECT_EQ(mesh.Indices.size(), c.quads * 6 + c.capCount * 14 * 3) << c.progress << " side " << c.side;
        if (c.quads == 60 && c.capCount == 2) {
            // From the top, counter-clockwise to the bottom (or clockwise): the arc's middle lies
            // on the left, or on the right.
            const glm::vec2 middle = mesh.Vertices[60];
            // Vertex 60 opens cross section 30 of the sections 0 to 60, which is halfway along the
            // arc. Both directions start at the top and end at the bottom for a half ring, so only
            // the middle tells them apart.
            EXPECT_EQ(middle.x < 0.0f, !c.clockwise) << middle.x;
            // Here y grows upwards, with the top edge at 100, so a value above 90 lies close to
            // that edge.
            EXPECT_GT(mesh.Vertices[0].y, 90.0f) << "starts at the top";
        }
    }
    RoundedRadialProgress clamped;
    // The stored progress itself is clamped, not only the mesh made from it.
    clamped.SetProgress(1.7f);
    EXPECT_FLOAT_EQ(clamped.Progress(), 1.0f);
    clamped.SetProgress(-0.2f);
    EXPECT_FLOAT_EQ(clamped.Progress(), 0.0f);
}

TEST(RingGauge, RebuildsOnlyWhenTheProgressReallyChanges) {
    HudWorld hud;
    auto& rect = Element(hud, "Ring", {120.0f, 120.0f});
    auto& ring = Add<RoundedRadialProgress>(rect);
    ring.SetProgress(0.5f);
    hud.Frames(2);
    // How many builds it takes to get on screen is left open, at least one. The later checks count
    // from this number, so they don't depend on it.
    const int built = ring.RebuildCount();
    EXPECT_GE(built, 1);
    ring.SetProgress(0.5f + 1e-8f);
    hud.Frames(2);
    EXPECT_EQ(ring.RebuildCount(), built) << "too small to see";
    ring.SetProgress(0.6f);
    hud.Frames(1);
    EXPECT_EQ(ring.RebuildCount(), built + 1);
}

TEST(LevelUpBanner, ASecondShowFinishesTheFirstAndEveryElementEndsAtFullSize) {
    HudWorld hud;
    auto* banner = hud.container.TryResolve<Elements::LevelUpPanel>();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->gameObject().ActiveSelf());
    banner->SetLevel(12);
    banner->Show();
    hud.Seconds(0.2f);
    // The second call comes 0.2 s into the first show. If it took the scales of that moment as its
    // end values, the elements would stop short of full size.
    banner->Show();
    hud.Seconds(0.6f);
    // Every direct child is checked, as one element left at a scale from the interrupted show
    // would be enough to spoil the banner.
    for (auto* child : banner->transform().Children()) EXPECT_FLOAT_EQ(child->LocalScale().x, 1.0f) << child->gameObject().Name();
    auto* level = banner->gameObject().GetComponentInChildren<Engine::Ui::Text>();
    ASSERT_NE(level, nullptr);
    banner->Hide();
    EXPECT_FALSE(banner->gameObject().ActiveSelf());
}

TEST(SmallWidgets, CounterNeedleAndStateImage) {
    HudWorld hud;
    auto& counterRect = Element(hud, "Counter");
    auto& text = Add<Engine::Ui::Text>(Element(hud, "Amount"));
    auto& icon = Add<Engine::Ui::Image>(Element(hud, "CoinIcon"));
    auto& counter = Add<Elements::ResourcesUIItem>(counterRect);
    counter.SetParts(&text, &icon);
    auto& sibling = Element(hud, "After");
    const int before = counterRect.transform().GetSiblingIndex();
    counter.SetAmount(1500, -1);
    EXPECT_EQ(text.GetText(), "1.5K");
    EXPECT_EQ(counterRect.transform().GetSiblingIndex(), before) << "-1 leaves it in place";
    // The move itself shifts indices, so the check reads the sibling's index again. With the
    // counter at n, the amount, the icon and the sibling follow at n + 1 to n + 3. Taking the
    // counter out moves the sibling to n + 2, and the counter lands right behind it at n + 3.
    counter.SetAmount(20, sibling.transform().GetSiblingIndex());
    EXPECT_EQ(counterRect.transform().GetSiblingIndex(), sibling.transform().GetSiblingIndex() + 1);
    counter.BobAnim();
    // The bob is sampled twice: at 0.1 s the icon is clearly enlarged, and by 0.25 s it must be
    // back at exactly 1, so that repeated bobs don't add up.
    hud.Seconds(0.1f);
    EXPECT_GT(icon.transform().LocalScale().x, 1.1f);
    hud.Seconds(0.15f);
    EXPECT_FLOAT_EQ(icon.transform().LocalScale().x, 1.0f);

    auto& needleRect = Element(hud, "Gauge");
    auto& needle = Add<Elements::RadialRotationProgress>(needleRect);
    auto& arrow = Element(hud, "Needle");
    needle.SetParts(&arrow.transform(), nullptr);
    // Progress is clamped to 0..1 and spread over a half turn: 0.5 gives 90 degrees, 2 is cut to 1
    // and gives 180, and -1 gives 0.
    for (const auto& [progress, angle] : {std::pair{0.5f, 90.0f}, std::pair{2.0f, 180.0f}, std::pair{-1.0f, 0.0f}})
        EXPECT_FLOAT_EQ(needle.RecalculateRelativeProgress(progress), angle);

    auto& stateRect = Element(hud, "State");
    auto& image = Add<Engine::Ui::Image>(stateRect);
    auto& state = Add<Elements::StateImage>(stateRect);
    const auto* a = Engine::SpriteAtlas::Default().Get(3);
    const auto* b = Engine::SpriteAtlas::Default().Get(6);
    // The order matters: the first sprite stands for true and the second for false.
    state.SetParts(&image, {a, b});
    state.SetState(false);
    EXPECT_EQ(image.SpriteRef, b);
    state.SetState(true);
    EXPECT_EQ(image.SpriteRef, a);
}

TEST(LineBuildWidget, TheSkipButtonHangsUnderTheTimerClearOfItAndInsideTheCard) {
    // A build paid just now: its countdown runs as soon as the task starts.
    Game::Runtime::Data::ProgressionData data;
    data.StartTime = Game::Runtime::Util::Extensions::TimeExtensions::Now();
    Game::Runtime::Gameplay::Stations::ProgressionTask task(nullptr, nullptr, {{}, 600},
                                                            [&data]() -> Game::Runtime::Data::ProgressionData& { return data; },
                                                            "line_B", false);
    // The HUD is declared after the task and its data, so it is destroyed first and the widget
    // bound below doesn't outlive the task it shows.
    HudWorld hud;
    task.Run();
    auto& widget = hud.gameplay->BindProgressionWidget(task, glm::vec3(0.0f));
    hud.Seconds(1.5f);
    auto* bar = widget.View()->ProgressBar();
    ASSERT_TRUE(bar->gameObject().ActiveInHierarchy());
    auto* skip = bar->SkipButton();
    ASSERT_TRUE(skip && skip->gameObject().ActiveInHierarchy()) << "a long countdown offers the skip";
    // All three rectangles are taken on screen, so they can be compared although the objects sit
    // at different depths of the widget.
    const auto rectOf = [](const Engine::Component& c) { return c.gameObject().GetComponent<Engine::Ui::RectTransform>()->ScreenRect(); };
    const glm::vec4 timer = rectOf(*bar);
    const glm::vec4 button = rectOf(*skip);
    EXPECT_FALSE(Overlap(timer, button));
    // On screen y grows downwards, so the lower element has the larger y. Together with the
    // overlap check this puts the button below the timer, not merely lower by a part of its
    // height.
    EXPECT_GT(button.y, timer.y) << "the button sits under the timer";
    EXPECT_TRUE(Inside(button, rectOf(widget)));
}

// The countdown writes its time text only when the text would change: after every kind of change
// that alters it (a second passing, the language set, a table merged with a new text for the
// format) the bar shows what the time left formats to now.
TEST(LineBuildWidget, TheTimeTextFollowsEveryChangeThatAltersIt) {
    using Game::Runtime::Util::Extensions::LocalizationExtension;
    Game::Runtime::Data::ProgressionData data;
    data.StartTime = Game::Runtime::Util::Extensions::TimeExtensions::Now();
    Game::Runtime::Gameplay::Stations::ProgressionTask task(nullptr, nullptr, {{}, 600},
                                                            [&data]() -> Game::Runtime::Data::ProgressionData& { return data; },
                                                            "line_B", false);
    HudWorld hud;
    task.Run();
    auto& widget = hud.gameplay->BindProgressionWidget(task, glm::vec3(0.0f));
    auto* bar = widget.View()->ProgressBar();
    // The search includes inactive objects, so the text is found even before the bar has been
    // shown.
    const auto* text = bar->gameObject().GetComponentInChildren<Engine::Ui::Text>(true);
    ASSERT_NE(text, nullptr);
    // A named change to run before the text is compared again; the name tells which step a failure
    // belongs to.
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    // The order builds up: French is loaded while English is still in use, then chosen, then its
    // format is replaced while it is the language shown. Nine minutes and 57 seconds would read "9
    // min 57 s" in French, "9:57" after the replacement and "9m 57s" in English again. The first
    // step changes nothing and checks that the text is right to begin with.
    const std::vector<Step> steps = {
        {"a frame", [] {}},
        {"part of a second", [&] { hud.Seconds(0.3f); }},
        {"seconds pass", [&] { hud.Seconds(2.0f); }},
        {"a table with French", [&] { Localization::LoadText("Key,en,fr\n0_m_1_s,{0}m {1}s,{0} min {1} s\n", "test table"); }},
        {"French chosen", [&] { Localization::SetLanguage("fr"); }},
        {"the format text changed", [&] { Localization::LoadText("Key,fr\n0_m_1_s,{0}:{1}\n", "test table", false); }},
        {"English again", [&] { Localization::SetLanguage("en"); }},
    };
    for (const Step& step : steps) {
        step.change();
        // The bar refreshes its text during a frame, so each change gets one before the
        // comparison.
        hud.Frames(1);
        EXPECT_EQ(text->GetText(), LocalizationExtension::FormatTimeVerbose(task.Seconds())) << step.name;
    }
    // Comparing with the formatter alone would also pass if both sides were empty; the letter from
    // the English format shows that a real time was written.
    EXPECT_NE(text->GetText().find('m'), std::string::npos);
    // Localization is shared by the whole process, so the test tables and the language must not
    // stay behind for the tests that follow.
    Localization::Reset();
}

namespace {
// Answers the run button of a build the player cannot pay with the instant upgrade, and keeps
// which task asked.
class RecordingShortcuts final : public Game::Runtime::Gameplay::Stations::IProgressionTaskShortcuts {
public:
    void OpenSkipTimer(Game::Runtime::Gameplay::Stations::ProgressionTask&) override {}
    void OpenGetResources(Game::Runtime::Gameplay::Stations::ProgressionTask&) override {}
    bool CanShowInstantUpgradeReward() const override { return true; }
    // Keeps pointers only, so the tasks have to live until the list has been checked.
    void ShowInstantUpgrade(Game::Runtime::Gameplay::Stations::ProgressionTask& task) override { asked.push_back(&task); }
    std::vector<Game::Runtime::Gameplay::Stations::ProgressionTask*> asked;
};
}  // namespace

// One branch's unlock after another: the widgets the first gave back serve the second once they
// have hidden, show only the second's task, and their button pays for it alone.
TEST(LineBuildWidget, AWidgetGivenBackServesTheNextBranchWithNothingOfTheLast) {
    using Game::Runtime::Gameplay::Stations::ProgressionTask;
    RecordingShortcuts shortcuts;
    Game::Runtime::Data::ProgressionData dataA, dataB, dataC;
    // Each task keeps a reference to its own data, which is why the data objects are declared
    // before the tasks. No start time is set here, unlike in the countdown tests, and the widget
    // ends up offering its run button.
    const auto task = [&shortcuts](Game::Runtime::Data::ProgressionData& data, const char* id) {
        return std::make_unique<ProgressionTask>(nullptr, &shortcuts, Game::Runtime::Data::Configs::ProgressionConfig{{}, 60},
                                                 [&data]() -> Game::Runtime::Data::ProgressionData& { return data; }, id, true);
    };
    auto first = task(dataA, "line_B");
    auto second = task(dataB, "line_C");
    auto third = task(dataC, "line_D");
    HudWorld hud;
    // A point 20 units straight ahead of the camera, so the widgets placed there are on screen and
    // can be tapped.
    const glm::vec3 inView = hud.camera->transform().Position() + hud.camera->transform().Forward() * 20.0f;

    first->Run();
    auto& widget = hud.gameplay->BindProgressionWidget(*first, inView);
    // Leaves a visible trace of the first task, which must be gone when the widget serves the
    // third.
    widget.ShowHint();
    hud.Seconds(0.5f);
    ASSERT_TRUE(widget.gameObject().ActiveSelf());
    // Taken with the first widget already counted. The second bind adds one and the third must add
    // none, which gives registered + 1 at the end.
    const size_t registered = hud.gameplay->WidgetCount();

    // Given back while still shown (its quest cleared before the build): it hides, and a widget
    // still hiding is not handed out.
    hud.gameplay->ReleaseProgressionWidget(widget);
    EXPECT_FALSE(widget.IsShown());
    EXPECT_EQ(widget.View()->Task(), nullptr);
    second->Run();
    auto& other = hud.gameplay->BindProgressionWidget(*second, inView);
    EXPECT_NE(&other, &widget) << "the first widget was still playing its hide";
    // Long enough for the hide to finish. Only when its object is inactive can the widget be
    // handed out again.
    hud.Seconds(1.0f);
    EXPECT_FALSE(widget.gameObject().ActiveSelf());

    // From here the first widget is free and the second still in use, so the address check below
    // shows which one the screen picked.
    third->Run();
    auto& reused = hud.gameplay->BindProgressionWidget(*third, inView);
    EXPECT_EQ(&reused, &widget);
    EXPECT_EQ(hud.gameplay->WidgetCount(), registered + 1) << "only the second branch's widget is new";
    EXPECT_EQ(reused.transform().Parent()->GetChild(reused.transform().Parent()->ChildCount() - 1), &reused.transform())
        << "drawn over the widgets made since, as a new one is";
    hud.Seconds(0.5f);
    EXPECT_TRUE(reused.IsShown());
    EXPECT_TRUE(reused.gameObject().ActiveInHierarchy());
    EXPECT_EQ(reused.View()->Task(), third.get());
    EXPECT_FALSE(reused.View()->IsHintShown()) << "the last task's hand stays behind";

    // The first task's news reaches nothing of the reused widget, nor its completion.
    first->OnResourcesChanged(
        {{5, Game::Runtime::Data::Configs::ResourceCost(Game::Runtime::Data::ResourceType::Bricks, 40)}});
    first->OnComplete();
    hud.Frames(2);
    // The third task has no costs, so any cost text here could only come from the bricks just
    // announced for the first one.
    EXPECT_TRUE(reused.View()->CostTexts().empty());
    EXPECT_TRUE(reused.IsShown());
    // Over the second branch's widget at the same point: the tap presses the reused one, for the third task.
    auto* run = reused.View()->RunButton();
    ASSERT_TRUE(run && run->gameObject().ActiveInHierarchy());
    hud.Tap(HudWorld::CentreOf(*run));
    // The size is asserted before the element is read: an empty list would make the next line
    // invalid, and a second entry would mean that the tap reached another task too.
    ASSERT_EQ(shortcuts.asked.size(), 1u) << "the tap on the run button's rect presses it";
    EXPECT_EQ(shortcuts.asked[0], third.get());
}
