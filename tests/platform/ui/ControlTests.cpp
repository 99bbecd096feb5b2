// The input field, slider, toggle, dropdown and scrollbar driven as a player drives them, through
// the event system (taps, drags) and the text-input queue.
#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/input/TextInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Ui;

namespace {
// Gives each test a fresh scene with one canvas fitted to a 1080 by 1920 screen. Canvas units then
// match screen pixels measured from the top left, so a box placed at {100, 100} can be tapped with
// the same numbers.
class Controls : public testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        SceneManager::SetActiveScene(&SceneManager::CreateScene("Controls"));
        auto& go = GameObject::Create("Canvas");
        canvas = &go.AddComponent<Canvas>();
        canvas->FitScreen();
        TextInput::End();
    }
    void TearDown() override {
        // Text input and the event system outlive the scene, so they are cleared while its
        // controls still exist. The screen size is shared too and is set to 540 by 960 last.
        TextInput::End();
        EventSystem::Reset();
        SceneManager::UnloadAll();
        Screen::SetSize(540, 960);
    }
    // Places a box by its top-left corner with y counted downwards. Anchors and pivot sit at the
    // parent's top left, where y grows upwards, hence the minus sign: {100, 500} becomes the
    // anchored position (100, -500). Both anchors coincide, so the size delta is the whole size.
    RectTransform& Box(const char* name, RectTransform& parent, glm::vec2 topLeft, glm::vec2 size) {
        auto& rt = RectTransform::Create(name, &parent);
        rt.SetAnchorMin(glm::vec2(0.0f, 1.0f));
        rt.SetAnchorMax(glm::vec2(0.0f, 1.0f));
        rt.SetPivot(glm::vec2(0.0f, 1.0f));
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition({topLeft.x, -topLeft.y});
        return rt;
    }
    // The update lays out the canvas first, so the press is tested against current rectangles.
    // Press and release happen at one point with finger 0.
    static void Tap(glm::vec2 p) {
        UiSystem::Update(0.0f);
        EventSystem::Process({{0, p, {0, 0}, TouchPhase::Began}});
        EventSystem::Process({{0, p, {0, 0}, TouchPhase::Ended}});
    }
    static void Drag(glm::vec2 from, glm::vec2 to) {
        UiSystem::Update(0.0f);
        EventSystem::Process({{0, from, {0, 0}, TouchPhase::Began}});
        // The move is split in two at the midpoint, and the two deltas add up to the full
        // distance: from x = 300 to 700 the finger passes 500 and moves 200 twice.
        const glm::vec2 mid = (from + to) * 0.5f;
        EventSystem::Process({{0, mid, mid - from, TouchPhase::Moved}});
        EventSystem::Process({{0, to, to - mid, TouchPhase::Moved}});
        EventSystem::Process({{0, to, {0, 0}, TouchPhase::Ended}});
    }
    // Builds a 600 by 100 field with a text child inset by 10 px. The scene owns both; the
    // returned reference is good until the object is destroyed.
    InputField& Field(glm::vec2 topLeft) {
        auto& rt = Box("Field", canvas->Rect(), topLeft, {600, 100});
        auto& field = rt.gameObject().AddComponent<InputField>();
        auto& label = RectTransform::Create("Text", &rt);
        label.Stretch(10.0f);
        field.TextComponent = &label.gameObject().AddComponent<Text>();
        field.TextComponent->Settings.FontSize = 40.0f;
        return field;
    }
    Canvas* canvas = nullptr;
};
}  // namespace

TEST_F(Controls, TypingRespectsTheLimitAndTheFilter) {
    struct Case {
        InputContent content;
        // Counted in characters; 0 means no limit.
        int limit;
        // Each string is queued as its own input, so a rule has to hold across the joins: after
        // "3.1" the dot in ".4" is refused because the field already has one.
        std::vector<std::string> typed;
        // The filter drops single characters and keeps the rest. For Integer a minus is taken at
        // the front alone. For Name the leading space, the second space in a row, the hyphen after
        // a space and the digit go, while the hyphen after a letter stays.
        std::string want;
    } cases[] = {
        {InputContent::Standard, 5, {"Hello", " world"}, "Hello"},
        {InputContent::Integer, 0, {"-1", "2a3", "-", ".5"}, "-1235"},
        {InputContent::Decimal, 0, {"3.1", ".4", "x1"}, "3.141"},
        {InputContent::Alphanumeric, 8, {"R2-D2 ", "ok!"}, "R2D2ok"},
        {InputContent::Name, 16, {" Ann", "  ", "-Marie", "9", "-Lou"}, "Ann Marie-Lou"},
        {InputContent::Standard, 4, {"über", "x"}, "über"},  // characters, not bytes
        {InputContent::Standard, 0, {"line\nbreak\ttab"}, "linebreaktab"},
    };
    for (const auto& c : cases) {
        auto& field = Field({100, 100});
        field.Content = c.content;
        field.CharacterLimit = c.limit;
        int changes = 0;
        SubscriptionBag subscriptions;
        subscriptions.Add(field.OnValueChanged.Subscribe([&changes](const std::string&) { ++changes; }));
        Tap({200, 150});
        ASSERT_TRUE(field.IsFocused());
        ASSERT_TRUE(TextInput::IsActive());
        for (const auto& t : c.typed) TextInput::QueueText(t);
        FrameLoop::RunFrame(0.016f);
        EXPECT_EQ(field.GetText(), c.want) << static_cast<int>(c.content);
        EXPECT_EQ(field.TextComponent->GetText(), c.want);
        EXPECT_GE(changes, 1);
        EXPECT_EQ(field.CaretPosition(), field.Length());
        // Text set from code passes the same rules.
        field.SetText("9999999999999 !?");
        EXPECT_LE(c.limit ? field.Length() : 0, c.limit);
        // The next case puts its field in the same place, and a field left here could take its
        // tap.
        GameObject::DestroyImmediate(&field.gameObject());
    }
}

TEST_F(Controls, CaretKeysSelectionAndEndingTheEdit) {
    auto& field = Field({100, 100});
    field.CharacterLimit = 10;
    std::string submitted, ended;
    SubscriptionBag listening;  // goes before the strings it writes to
    listening.Add(field.OnSubmit.Subscribe([&](const std::string& s) { submitted = s; }));
    listening.Add(field.OnEndEdit.Subscribe([&](const std::string& s) { ended = s; }));
    field.Activate();
    field.Type("railtrip");
    field.Press(TextKey::Home);
    // Passing true extends the selection from the caret's old place, as Shift does on a keyboard.
    field.Press(TextKey::Right, true);
    field.Press(TextKey::Right, true);  // "ra" selected
    EXPECT_EQ(field.SelectionStart(), 0);
    EXPECT_EQ(field.SelectionEnd(), 2);
    field.Type("T");  // replaces the selection
    EXPECT_EQ(field.GetText(), "Tiltrip");
    field.Press(TextKey::End);
    field.Press(TextKey::Backspace);
    field.Press(TextKey::Home);
    field.Press(TextKey::Delete);
    EXPECT_EQ(field.GetText(), "iltri");
    // The caret is at the front and 5 of 10 places are used, so "over " goes in and the rest is
    // cut off; the input is not refused as a whole.
    field.Type("over the limit");  // room for five
    EXPECT_EQ(field.GetText(), "over iltri");
    field.Press(TextKey::SelectAll);
    field.Press(TextKey::Cut);
    EXPECT_EQ(field.GetText(), "");
    field.Press(TextKey::Paste);
    EXPECT_EQ(field.GetText(), "over iltri");
    // Enter submits and ends editing; keys queued after it go nowhere.
    TextInput::QueueKey(TextKey::Enter);
    TextInput::QueueText("zz");
    FrameLoop::RunFrame(0.016f);
    EXPECT_EQ(submitted, "over iltri");
    EXPECT_EQ(ended, "over iltri");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(TextInput::IsActive());
    EXPECT_EQ(field.GetText(), "over iltri");
    // A read-only field takes focus but no text.
    field.ReadOnly = true;
    field.Activate();
    field.Type("x");
    field.Press(TextKey::Backspace);
    EXPECT_EQ(field.GetText(), "over iltri");
    // Disabling a focused field ends its edit too, so the keyboard does not stay up.
    field.gameObject().SetActive(false);
    EXPECT_FALSE(TextInput::IsActive());
}

TEST_F(Controls, SliderDragsToItsValue) {
    // The slider spans x = 100 to 900, so its value is (x - 100) / 800 * 10: 300 gives 2.5, 700
    // gives 7.5 and 390 gives 3.625.
    auto& rt = Box("Slider", canvas->Rect(), {100, 500}, {800, 60});
    rt.gameObject().AddComponent<Ui::Image>();
    auto& slider = rt.gameObject().AddComponent<Slider>();
    auto& fill = RectTransform::Create("Fill", &rt);
    // With no size of its own, the fill covers the space between its anchors, which the slider
    // moves: at 7.5 of 10 its right anchor is 0.75.
    fill.SetSizeDelta(glm::vec2(0.0f));
    slider.FillRect = &fill;
    slider.Min = 0.0f;
    slider.Max = 10.0f;
    std::vector<float> values;
    SubscriptionBag subscriptions;
    subscriptions.Add(slider.OnValueChanged.Subscribe([&values](float v) { values.push_back(v); }));
    Tap({300, 530});  // a quarter along
    EXPECT_NEAR(slider.Value(), 2.5f, 1e-3f);
    Drag({300, 530}, {700, 530});  // to three quarters
    EXPECT_NEAR(slider.Value(), 7.5f, 1e-3f);
    EXPECT_NEAR(fill.AnchorMax().x, 0.75f, 1e-4f);
    Drag({700, 530}, {2000, 530});  // past the end: clamped
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    EXPECT_FLOAT_EQ(values.back(), 10.0f);
    slider.WholeNumbers = true;
    Tap({390, 530});  // 3.625 rounds to 4
    EXPECT_FLOAT_EQ(slider.Value(), 4.0f);
    slider.Interactable = false;
    Tap({800, 530});
    EXPECT_FLOAT_EQ(slider.Value(), 4.0f);
    const size_t raised = values.size();
    slider.SetValueWithoutNotify(1.0f);
    EXPECT_EQ(values.size(), raised);
}

TEST_F(Controls, ToggleFlipsAndRaisesItsEvent) {
    auto& rt = Box("Toggle", canvas->Rect(), {100, 700}, {120, 60});
    rt.gameObject().AddComponent<Ui::Image>();
    auto& toggle = rt.gameObject().AddComponent<Toggle>();
    auto& tick = RectTransform::Create("Tick", &rt);
    toggle.Graphic = &tick.gameObject().AddComponent<Ui::Image>();
    auto& knob = RectTransform::Create("Knob", &rt);
    toggle.Knob = &knob;
    toggle.OffPosition = {-30, 0};
    toggle.OnPosition = {30, 0};
    // Sets the starting state before the test listens, so the recorded changes begin with the
    // first tap.
    toggle.SetIsOnWithoutNotify(false);
    std::vector<bool> seen;
    SubscriptionBag subscriptions;
    subscriptions.Add(toggle.OnValueChanged.Subscribe([&seen](bool on) { seen.push_back(on); }));
    Tap({160, 730});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(toggle.Graphic->Enabled());
    EXPECT_EQ(knob.AnchoredPosition(), glm::vec2(30, 0));
    Tap({160, 730});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(toggle.Graphic->Enabled());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    toggle.SetIsOn(false);  // no change, no event
    toggle.Interactable = false;
    Tap({160, 730});
    // Neither setting the same value nor tapping while not interactable added an entry.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(Controls, DropdownOpensPicksAndClosesOnATapOutside) {
    auto& rt = Box("Dropdown", canvas->Rect(), {100, 200}, {500, 80});
    rt.gameObject().AddComponent<Ui::Image>();
    auto& caption = RectTransform::Create("Caption", &rt);
    caption.Stretch();
    auto& dropdown = rt.gameObject().AddComponent<Dropdown>();
    dropdown.CaptionText = &caption.gameObject().AddComponent<Text>();
    dropdown.SetOptions({"Green", "Desert", "Snow"});
    EXPECT_EQ(dropdown.CaptionText->GetText(), "Green");
    std::vector<int> picked;
    SubscriptionBag subscriptions;
    subscriptions.Add(dropdown.OnValueChanged.Subscribe([&picked](int i) { picked.push_back(i); }));
    Tap({300, 240});
    ASSERT_TRUE(dropdown.IsExpanded());
    auto items = dropdown.ItemObjects();
    ASSERT_EQ(items.size(), 3u);
    // The list's items were made by the tap just now; this update lays them out, so that
    // ScreenRect gives their real places.
    UiSystem::Update(0.0f);
    const glm::vec4 third = items[2]->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_GT(third.y, 280.0f) << "the list opens under the element";
    Tap({third.x + third.z * 0.5f, third.y + third.w * 0.5f});
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(dropdown.CaptionText->GetText(), "Snow");
    EXPECT_EQ(picked, std::vector<int>{2});
    FrameLoop::RunFrame(0.016f);  // the closed list goes at the frame's end
    EXPECT_FALSE(dropdown.IsExpanded());
    Tap({300, 240});
    ASSERT_TRUE(dropdown.IsExpanded());
    Tap({900, 1500});  // outside the list
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(picked.size(), 1u);
    dropdown.SetOptions({"Only"});
    // The value was 2, which the new one-entry list does not have, so it falls back to the first
    // option.
    EXPECT_EQ(dropdown.Value(), 0);
}

TEST_F(Controls, ScrollbarFollowsTheViewAndScrollsIt) {
    auto& view = Box("View", canvas->Rect(), {0, 0}, {400, 400});
    view.gameObject().AddComponent<Ui::Image>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    auto& content = RectTransform::Create("Content", &view);
    // The content hangs from the view's top edge: it takes the view's width through the anchors
    // and is 1600 high, four times the view.
    content.SetAnchorMin(glm::vec2(0, 1));
    content.SetAnchorMax(glm::vec2(1, 1));
    content.SetPivot(glm::vec2(0.5f, 1));
    content.SetSizeDelta({0, 1600});
    scroll.Content = &content;
    auto& barRect = Box("Bar", canvas->Rect(), {500, 0}, {40, 400});
    barRect.gameObject().AddComponent<Ui::Image>();
    auto& bar = barRect.gameObject().AddComponent<Scrollbar>();
    auto& handle = RectTransform::Create("Handle", &barRect);
    handle.SetSizeDelta(glm::vec2(0.0f));
    bar.HandleRect = &handle;
    // The link works both ways: the bar shows where the view is, and pressing the bar scrolls the
    // view.
    scroll.SetVerticalScrollbar(&bar);
    UiSystem::Update(0.016f);
    EXPECT_NEAR(bar.Size(), 0.25f, 1e-4f) << "a quarter of the content is in view";
    EXPECT_NEAR(bar.Value(), 1.0f, 1e-4f) << "at the top";
    // Pressing the bar's bottom end scrolls the view to its end.
    Tap({520, 395});
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.0f, 0.02f);
    scroll.SetVerticalNormalizedPosition(0.5f);
    UiSystem::Update(0.016f);
    EXPECT_NEAR(bar.Value(), 0.5f, 1e-3f);
    // The handle is a quarter of the bar, which leaves 0.75 to travel; at 0.5 its lower edge is at
    // 0.5 * 0.75 = 0.375.
    EXPECT_NEAR(handle.AnchorMin().y, 0.375f, 1e-3f);
}

TEST_F(Controls, LayoutRebuildsAtOnceOnRequest) {
    // A list fitted to its rows measures right after rows are added, before any UI pass.
    auto& list = Box("List", canvas->Rect(), {0, 0}, {300, 10});
    auto& group = list.gameObject().AddComponent<VerticalLayoutGroup>();
    group.Spacing = 10.0f;
    // The group sets row heights from PreferredHeight and, with force-expand off, leaves them at
    // 50 rather than stretching them.
    group.ControlHeight = true;
    group.ForceExpandHeight = false;
    list.gameObject().AddComponent<ContentSizeFitter>().VerticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) {
        auto& row = RectTransform::Create("Row", &list);
        row.gameObject().AddComponent<LayoutElement>().PreferredHeight = 50.0f;
    }
    // Nothing has laid the list out yet, so without this call it would still be 10 px high.
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    EXPECT_FLOAT_EQ(list.Size().y, 4 * 50.0f + 3 * 10.0f);
    auto* last = list.transform().Children().back()->gameObject().GetComponent<RectTransform>();
    // Three rows of 50, with a gap of 10 after each, come before the last one: 180 px.
    EXPECT_NEAR(last->ScreenRect().y, 3 * 60.0f, 0.5f);
}
