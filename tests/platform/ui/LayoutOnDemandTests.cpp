// A run that shows nothing lays the UI out only when something reads it: whatever is read (a
// touch, a hit test, a screen rect, the draw lists) finds the screen exactly as a run that lays
// out every frame leaves it, and a frame nobody reads costs neither placing nor layout.
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Ui;

namespace {
class LayoutOnDemandFixture : public testing::Test {
public:
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        Time::Reset();
        SceneManager::SetActiveScene(&SceneManager::CreateScene("Ui"));
        UiSystem::Install();
        UiSystem::SetBuildsMeshes(false);
        auto& go = GameObject::Create("Canvas");
        canvas = &go.AddComponent<Canvas>();
        canvas->FitScreen();
    }
    void TearDown() override {
        if (placement) UiSystem::RemovePlacement(placement);
        if (worldHook) FrameLoop::RemoveHook(worldHook);
        UiSystem::Uninstall();
        UiSystem::SetLayoutOnDemand(false);
        UiSystem::SetBuildsMeshes(true);
        Input::SetFrame({});
        EventSystem::Reset();
        SceneManager::UnloadAll();
        FrameLoop::ClearHooks();
        Screen::SetSize(540, 960);
    }
    RectTransform& Box(const std::string& name, RectTransform& parent, glm::vec2 topLeft, glm::vec2 size) {
        auto& rt = RectTransform::Create(name, &parent);
        rt.SetAnchorMin(glm::vec2(0.0f, 1.0f));
        rt.SetAnchorMax(glm::vec2(0.0f, 1.0f));
        rt.SetPivot(glm::vec2(0.0f, 1.0f));
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition({topLeft.x, -topLeft.y});
        return rt;
    }
    // A button that a placing step puts over a point of the world which slides 10 px to the
    // right each frame, and a column whose layout group stacks rows of 100 px.
    void BuildScreen() {
        auto& rt = Box("Sliding", canvas->Rect(), {0, 100}, {100, 100});
        rt.gameObject().AddComponent<Ui::Image>();
        auto& button = rt.gameObject().AddComponent<Button>();
        clickSubscription = button.OnClick.Subscribe([this] { ++clicks; });
        sliding = &rt;
        worldHook = FrameLoop::AddHook(FramePhase::Update, [this] { worldX += 10.0f; });
        placement = UiSystem::AddPlacement([this] {
            ++placed;
            sliding->SetAnchoredPosition({worldX, -100.0f});
        });
        column = &Box("Column", canvas->Rect(), {600, 0}, {200, 0});
        auto& group = column->gameObject().AddComponent<VerticalLayoutGroup>();
        group.ControlHeight = false;
        group.ForceExpandHeight = false;
        for (int i = 0; i < 3; ++i) Box("Row" + std::to_string(i), *column, {0, 0}, {200, 100});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) FrameLoop::RunFrame(1.0f / 60.0f);
    }
    // Where the sliding button's centre stands after `frames` frames, in screen pixels.
    static glm::vec2 SlidCentre(int frames) { return {10.0f * static_cast<float>(frames) + 50.0f, 150.0f}; }

    Canvas* canvas = nullptr;
    RectTransform* sliding = nullptr;
    RectTransform* column = nullptr;
    int placement = 0;
    int placed = 0;
    int clicks = 0;
    int worldHook = 0;
    float worldX = 0.0f;
    Subscription clickSubscription;
};
}  // namespace

TEST_F(LayoutOnDemandFixture, EveryReaderFindsTheScreenAsAnEagerRunLeavesIt) {
    BuildScreen();
    // Each reader, asked after some frames nobody read, sees the placing and the layout of the
    // frames before it; the eager run places every frame and lays out the same.
    struct Case {
        const char* reader;
        std::function<bool(LayoutOnDemandFixture&, int frames)> readsAsEager;
        std::function<void(LayoutOnDemandFixture&)> change = nullptr;  // before the frames
    };
    const std::vector<Case> cases{
        {"hit test", [](LayoutOnDemandFixture& f, int frames) {
             GameObject* hit = UiSystem::Raycast(SlidCentre(frames));
             return hit == &f.sliding->gameObject() && UiSystem::Raycast(SlidCentre(frames) - glm::vec2(60, 0)) == nullptr;
         }},
        {"screen rect", [](LayoutOnDemandFixture& f, int frames) {
             const glm::vec4 r = f.sliding->ScreenRect();
             return std::abs(r.x - 10.0f * static_cast<float>(frames)) < 1e-3f;
         }},
        {"point in rect", [](LayoutOnDemandFixture& f, int frames) {
             return f.sliding->ContainsScreenPoint(SlidCentre(frames)) &&
                    !f.sliding->ContainsScreenPoint(SlidCentre(frames - 1) - glm::vec2(50, 0));
         }},
        {"layout group",
         [](LayoutOnDemandFixture& f, int) {
             const auto* row = f.column->transform().Find("Row3")->gameObject().GetComponent<RectTransform>();
             return std::abs(row->ScreenRect().y - 300.0f) < 1e-3f;
         },
         [](LayoutOnDemandFixture& f) { f.Box("Row3", *f.column, {0, 0}, {200, 100}); }},
        {"draw lists", [](LayoutOnDemandFixture& f, int frames) {
             std::vector<const UiDrawList*> lists;
             UiSystem::DrawLists(lists);
             return !lists.empty() && f.sliding->AnchoredPosition().x == 10.0f * static_cast<float>(frames);
         }},
    };
    UiSystem::SetLayoutOnDemand(true);
    int frames = 0;
    for (const auto& c : cases) {
        const int before = placed;
        if (c.change) c.change(*this);
        Frames(5);
        frames += 5;
        EXPECT_EQ(placed, before) << c.reader << ": nobody read the frames, nothing was placed";
        EXPECT_TRUE(c.readsAsEager(*this, frames)) << c.reader;
        EXPECT_EQ(placed, before + 1) << c.reader << ": one placing for the read frames";
    }

    // Eager again: every frame places, and the same readers agree.
    UiSystem::SetLayoutOnDemand(false);
    const int before = placed;
    Frames(3);
    EXPECT_EQ(placed, before + 3);
    EXPECT_EQ(UiSystem::Raycast(SlidCentre(frames + 3)), &sliding->gameObject());
}

TEST_F(LayoutOnDemandFixture, TouchesMeetTheButtonWhereTheLastFrameLeftIt) {
    BuildScreen();
    // A reader in the frame's update, after the world has moved, as the game's touch input asks
    // whether a held finger is over the UI.
    std::vector<bool> over;
    const int reader = FrameLoop::AddHook(FramePhase::Update, [&over] {
        if (!Input::Touches().empty()) over.push_back(EventSystem::IsPointerOverUI(Input::Touches().front().Position));
    }, 10);
    for (bool onDemand : {false, true}) {
        UiSystem::SetLayoutOnDemand(onDemand);
        worldX = 0.0f;
        clicks = 0;
        over.clear();
        Frames(12);
        // Just inside the button's left edge as the last frame left it; this frame's world has
        // already slid its point past there.
        const glm::vec2 edge = SlidCentre(12) - glm::vec2(45, 0);
        Input::SetFrame({{0, edge, {0, 0}, TouchPhase::Stationary}});
        FrameLoop::RunFrame(1.0f / 60.0f);
        Input::SetFrame({});
        EXPECT_EQ(over, std::vector<bool>{true}) << onDemand;

        // A tap where the button stands now clicks it; one where it stood frames ago finds nothing.
        Frames(3);
        for (const glm::vec2 at : {SlidCentre(16), SlidCentre(6)}) {
            Input::SetFrame({{0, at, {0, 0}, TouchPhase::Began}});
            FrameLoop::RunFrame(1.0f / 60.0f);
            Input::SetFrame({{0, at, {0, 0}, TouchPhase::Ended}});
            FrameLoop::RunFrame(1.0f / 60.0f);
            Input::SetFrame({});
            Frames(1);
        }
        EXPECT_EQ(clicks, 1) << onDemand;
    }
    FrameLoop::RemoveHook(reader);
}

TEST_F(LayoutOnDemandFixture, AGlidingScrollViewKeepsTheFramesGoing) {
    auto& view = Box("View", canvas->Rect(), {0, 0}, {200, 300});
    view.gameObject().AddComponent<Ui::Image>();
    auto& content = RectTransform::Create("Content", &view);
    content.SetAnchorMin(glm::vec2(0.0f, 1.0f));
    content.SetAnchorMax(glm::vec2(0.0f, 1.0f));
    content.SetPivot(glm::vec2(0.0f, 1.0f));
    content.SetSizeDelta({200, 900});
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.Content = &content;
    scroll.Movement = MovementType::Elastic;
    // The same glide, eager and on demand: its inertia builds on every frame, so the frames
    // keep stepping while it moves, and it comes to rest where the eager glide does.
    std::vector<float> rest;
    for (bool onDemand : {false, true}) {
        UiSystem::SetLayoutOnDemand(onDemand);
        content.SetAnchoredPosition({0, 0});
        Frames(2);
        EXPECT_TRUE(scroll.AtRest());
        scroll.Velocity = {0, 800};
        Frames(1);
        EXPECT_FALSE(scroll.AtRest()) << onDemand;
        Frames(240);
        EXPECT_TRUE(scroll.AtRest()) << onDemand;
        rest.push_back(content.AnchoredPosition().y);
    }
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_GT(rest[0], 0.0f);
    EXPECT_EQ(rest[0], rest[1]);
    // Pulled past its end, it springs back the same way too.
    rest.clear();
    for (bool onDemand : {false, true}) {
        UiSystem::SetLayoutOnDemand(onDemand);
        content.SetAnchoredPosition({0, 0});
        Frames(1);
        content.SetAnchoredPosition({0, 700});
        EXPECT_FALSE(scroll.AtRest());
        Frames(120);
        rest.push_back(content.AnchoredPosition().y);
    }
    EXPECT_NEAR(rest[0], 600.0f, 0.5f);
    EXPECT_EQ(rest[0], rest[1]);
}
