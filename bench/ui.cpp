// One frame of the HUD's layout and batching (no GPU): counters with icons and text, a button
// bar, two world-anchored labels and a quest card, about forty widgets; the same frame headless
// with a held finger, unchanged, with one panel moving, with the world-anchored labels moving and
// with a layer of switched-off widgets beside moving ones (placed by world anchors or by the game
// itself); whole headless frames laid out every frame or only when read; and the painting of one
// button face.
#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/WorldAnchor.h"
#include "ui/look/UiPainter.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

using namespace Engine;

namespace {
Ui::RectTransform& Box(Ui::RectTransform& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
    auto& rt = Ui::RectTransform::Create("Widget", &parent);
    rt.SetAnchorMin(anchor);
    rt.SetAnchorMax(anchor);
    rt.SetPivot(anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return rt;
}
Ui::Image& Panel(Ui::RectTransform& rt, const char* sprite, glm::vec4 color) {
    auto& img = rt.gameObject().AddComponent<Ui::Image>();
    img.SetSprite(SpriteAtlas::Default().Find(sprite));
    img.Type = Ui::ImageType::Sliced;
    img.Color = color;
    return img;
}
Ui::Text& Label(Ui::RectTransform& rt, std::string text, float size) {
    auto& t = rt.gameObject().AddComponent<Ui::Text>();
    t.Settings.FontSize = size;
    t.Settings.AlignY = TextAlignY::Middle;
    t.SetText(std::move(text));
    return t;
}

void BuildHud() {
    auto& canvasObject = GameObject::Create("Hud");
    auto& canvas = canvasObject.AddComponent<Ui::Canvas>();
    auto& root = canvas.Rect();
    // Counters: coins, gems, passengers, resources.
    const char* counters[] = {"<sprite=0> 12.5K", "<sprite=10> 340", "<sprite=1> 18/24", "<sprite=\"resource_types_icons\" index=21> 75",
                              "<sprite=\"resource_types_icons\" index=22> 12", "<sprite=3> 7"};
    for (int i = 0; i < 6; ++i) {
        auto& panel = Box(root, {0, 1}, {30.0f + 350.0f * (i % 3), -40.0f - 110.0f * (i / 3)}, {320, 90});
        Panel(panel, "panel_rounded", {0, 0, 0, 0.5f});
        auto& icon = Box(panel, {0, 0.5f}, {10, 0}, {70, 70});
        icon.gameObject().AddComponent<Ui::Image>().SetSprite(i % 2 ? 10 : 0);
        Label(Box(panel, {0, 0.5f}, {90, 0}, {220, 80}), counters[i], 44);
    }
    // Button bar.
    auto& bar = Box(root, {0.5f, 0}, {0, 40}, {1000, 160});
    auto& h = bar.gameObject().AddComponent<Ui::HorizontalLayoutGroup>();
    h.Spacing = 20;
    h.ControlWidth = h.ControlHeight = true;
    const char* names[] = {"Shop", "Depot", "Quests", "Map", "Boost"};
    for (int i = 0; i < 5; ++i) {
        auto& button = Ui::RectTransform::Create("Button", &bar);
        Panel(button, "button", {0.3f, 0.6f, 1.0f, 1.0f});
        auto& icon = Box(button, {0.5f, 1}, {0, -10}, {80, 80});
        icon.gameObject().AddComponent<Ui::Image>().SetSprite(i + 2);
        auto& text = Label(Box(button, {0.5f, 0}, {0, 8}, {180, 50}), std::string("<b>") + names[i] + "</b>", 32);
        text.Settings.AlignX = TextAlignX::Center;
    }
    // World-anchored labels over two stations.
    for (int i = 0; i < 2; ++i) {
        auto& widget = Box(root, {0.5f, 0.5f}, {0, 0}, {260, 80});
        Panel(widget, "panel_rounded", {1, 1, 1, 0.9f});
        auto& anchor = widget.gameObject().AddComponent<Ui::WorldAnchor>();
        anchor.WorldPoint = {i * 20.0f - 10.0f, 0.0f, 30.0f};
        anchor.Projection = [](glm::vec3 p) { return glm::vec3(540.0f + p.x * 20.0f, 1100.0f - p.y * 20.0f, p.z); };
        auto& text = Label(Box(widget, {0.5f, 0.5f}, {0, 0}, {240, 70}), "<sprite=2> 0:45  <color=#31E144>+12</color>", 34);
        text.Settings.AlignX = TextAlignX::Center;
    }
    // Quest card.
    auto& card = Box(root, {1, 1}, {-30, -300}, {460, 260});
    Panel(card, "panel_rounded", {1, 1, 1, 0.95f});
    auto& v = card.gameObject().AddComponent<Ui::VerticalLayoutGroup>();
    v.Pad = {20, 20, 16, 16};
    v.Spacing = 8;
    v.ControlWidth = v.ControlHeight = true;
    v.ForceExpandHeight = false;
    auto& title = Label(Ui::RectTransform::Create("Title", &card), "<b>Deliver passengers</b>", 36);
    title.Color = {0.1f, 0.1f, 0.2f, 1};
    auto& desc = Label(Ui::RectTransform::Create("Description", &card), "Bring 20 passengers to the harbour station before the timer ends", 28);
    desc.Color = {0.3f, 0.3f, 0.35f, 1};
    auto& barBg = Ui::RectTransform::Create("Progress", &card);
    Panel(barBg, "panel_rounded", {0.85f, 0.85f, 0.9f, 1});
    barBg.gameObject().AddComponent<Ui::LayoutElement>().PreferredHeight = 40;
    auto& fill = Box(barBg, {0, 0.5f}, {0, 0}, {420, 30});
    auto& fillImage = fill.gameObject().AddComponent<Ui::Image>();
    fillImage.Type = Ui::ImageType::Filled;
    fillImage.FillAmount = 0.6f;
    fillImage.Color = {0.2f, 0.8f, 0.3f, 1};
    Label(Ui::RectTransform::Create("Reward", &card), "Reward <sprite=0> 2.5K <sprite=10> 5", 30).Color = {0.1f, 0.1f, 0.2f, 1};
}

size_t WidgetCount() {
    size_t n = 0;
    for (auto* scene : SceneManager::LoadedScenes())
        scene->ForEachObject([&](GameObject& go) { n += go.GetComponent<Ui::Graphic>() != nullptr; });
    return n;
}
}  // namespace

static void BM_HudFrame(benchmark::State& state) {
    Screen::SetSize(1080, 2340);
    SceneManager::SetActiveScene(&SceneManager::CreateScene("Bench"));
    BuildHud();
    Ui::UiSystem::Update(0.016f);  // first frame rasterises the glyphs
    std::vector<const UiDrawList*> lists;
    for (auto _ : state) {
        Ui::UiSystem::Update(0.016f);
        Ui::UiSystem::DrawLists(lists);
        benchmark::DoNotOptimize(lists.data());
    }
    size_t commands = 0, vertices = 0;
    for (auto* l : lists) {
        commands += l->Commands.size();
        vertices += l->Vertices.size();
    }
    state.counters["draw_commands"] = static_cast<double>(commands);
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["widgets"] = static_cast<double>(WidgetCount());
    SceneManager::UnloadAll();
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

// A headless frame while the player holds the screen over the world: no meshes are built, but
// the finger asks every frame whether it is over the HUD, so the touch targets are gathered.
static void BM_HudFrameHeldTouch(benchmark::State& state) {
    Screen::SetSize(1080, 2340);
    SceneManager::SetActiveScene(&SceneManager::CreateScene("Bench"));
    BuildHud();
    Ui::UiSystem::Update(0.016f);
    Ui::UiSystem::SetBuildsMeshes(false);
    bool over = false;
    for (auto _ : state) {
        Ui::UiSystem::Update(0.016f);
        over = Ui::UiSystem::Raycast({540.0f, 1300.0f}) != nullptr;
        benchmark::DoNotOptimize(over);
    }
    Ui::UiSystem::SetBuildsMeshes(true);
    state.counters["over_ui"] = over ? 1.0 : 0.0;
    SceneManager::UnloadAll();
}
BENCHMARK(BM_HudFrameHeldTouch)->Unit(benchmark::kMicrosecond);

// The same held-finger frame while one counter's panel moves every frame (a tween sliding it in).
static void BM_HudFrameHeldTouchMoving(benchmark::State& state) {
    Screen::SetSize(1080, 2340);
    SceneManager::SetActiveScene(&SceneManager::CreateScene("Bench"));
    BuildHud();
    Ui::UiSystem::Update(0.016f);
    Ui::UiSystem::SetBuildsMeshes(false);
    Transform* mover = nullptr;
    for (auto* scene : SceneManager::LoadedScenes())
        scene->ForEachObject([&](GameObject& go) {
            if (!mover && go.Name() == "Widget" && go.GetComponent<Ui::Image>()) mover = &go.transform();
        });
    bool over = false;
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 100.0f ? 0.0f : x + 1.0f;
        mover->SetLocalPosition({30.0f + x, mover->LocalPosition().y, 0.0f});
        Ui::UiSystem::Update(0.016f);
        over = Ui::UiSystem::Raycast({540.0f, 1300.0f}) != nullptr;
        benchmark::DoNotOptimize(over);
    }
    Ui::UiSystem::SetBuildsMeshes(true);
    SceneManager::UnloadAll();
}
BENCHMARK(BM_HudFrameHeldTouchMoving)->Unit(benchmark::kMicrosecond);

// A camera panning across the world, as world-anchored labels see it while the train drives.
static std::function<glm::vec3(glm::vec3)> PanningCamera(const float& cameraX) {
    return [&cameraX](glm::vec3 p) { return glm::vec3(540.0f + p.x * 20.0f - cameraX, 1100.0f - p.y * 20.0f, p.z); };
}

// Held-finger frames while the camera pans: a layout pass and a touch question each. Whether the
// last touch was over the UI.
static bool HeldTouchUnderPanningCamera(benchmark::State& state, float& cameraX, glm::vec2 touch) {
    Ui::UiSystem::Update(0.016f);
    Ui::UiSystem::SetBuildsMeshes(false);
    bool over = false;
    for (auto _ : state) {
        cameraX = cameraX > 100.0f ? 0.0f : cameraX + 1.0f;
        Ui::UiSystem::Update(0.016f);
        over = Ui::UiSystem::Raycast(touch) != nullptr;
        benchmark::DoNotOptimize(over);
    }
    Ui::UiSystem::SetBuildsMeshes(true);
    return over;
}

// The held-finger frame under a moving camera: both world-anchored labels move every frame, as the
// widgets over stations and dead ends do while the train drives.
static void BM_HudFrameHeldTouchAnchorsMoving(benchmark::State& state) {
    Screen::SetSize(1080, 2340);
    SceneManager::SetActiveScene(&SceneManager::CreateScene("Bench"));
    BuildHud();
    float cameraX = 0.0f;
    for (auto* scene : SceneManager::LoadedScenes())
        scene->ForEachObject([&](GameObject& go) {
            if (auto* anchor = go.GetComponent<Ui::WorldAnchor>())
                anchor->Projection = PanningCamera(cameraX);
        });
    HeldTouchUnderPanningCamera(state, cameraX, {540.0f, 1300.0f});
    SceneManager::UnloadAll();
}
BENCHMARK(BM_HudFrameHeldTouchAnchorsMoving)->Unit(benchmark::kMicrosecond);

// The HUD on a tall phone with the game's widget layer: two dozen station widgets switched off.
static Ui::RectTransform& HudWithHiddenWidgetLayer() {
    Screen::SetSize(1080, 2340);
    SceneManager::SetActiveScene(&SceneManager::CreateScene("Bench"));
    BuildHud();
    Ui::RectTransform* root = nullptr;
    for (auto* scene : SceneManager::LoadedScenes())
        scene->ForEachObject([&](GameObject& go) {
            if (auto* canvas = go.GetComponent<Ui::Canvas>(); canvas && !root) root = &canvas->Rect();
        });
    auto& layer = Ui::RectTransform::Create("WidgetsLayer", root);
    layer.Stretch();
    for (int i = 0; i < 24; ++i) {
        auto& widget = Box(layer, {0.5f, 0.5f}, {0, 200.0f - 20.0f * i}, {300, 120});
        Panel(widget, "panel_rounded", {1, 1, 1, 0.9f});
        Label(Box(widget, {0.5f, 0.5f}, {0, 0}, {280, 100}), "Build", 34);
        widget.gameObject().SetActive(false);
    }
    return layer;
}

// The held-finger frame with the game's widget layer: two dozen station widgets switched off
// beside eight dead-end labels that follow the world under a moving camera, and a touch far from
// all of them.
static void BM_HudFrameHeldTouchHiddenWidgetLayer(benchmark::State& state) {
    auto& layer = HudWithHiddenWidgetLayer();
    float cameraX = 0.0f;
    for (int i = 0; i < 8; ++i) {
        auto& widget = Box(layer, {0.5f, 0.5f}, {0, 0}, {120, 60});
        Panel(Box(widget, {0.5f, 0.5f}, {0, 0}, {110, 50}), "panel_rounded", {1, 1, 1, 0.9f});
        auto& anchor = widget.gameObject().AddComponent<Ui::WorldAnchor>();
        anchor.WorldPoint = {i * 8.0f - 30.0f, 10.0f, 30.0f};
        anchor.Projection = PanningCamera(cameraX);
    }
    state.counters["over_ui"] = HeldTouchUnderPanningCamera(state, cameraX, {540.0f, 1900.0f}) ? 1.0 : 0.0;
    SceneManager::UnloadAll();
}
BENCHMARK(BM_HudFrameHeldTouchHiddenWidgetLayer)->Unit(benchmark::kMicrosecond);

// The held-finger frame with widgets that the game places itself, as the gameplay screen does with
// its station and dead-end widgets: a layer of switched-off ones, and eight whose transforms are
// set to their camera's screen point before each layout pass.
static void BM_HudFrameHeldTouchWidgetsPlacedByTransform(benchmark::State& state) {
    auto& layer = HudWithHiddenWidgetLayer();
    std::vector<Transform*> placed;
    for (int i = 0; i < 8; ++i) {
        auto& widget = Box(layer, {0.5f, 0.5f}, {0, 0}, {120, 60});
        Panel(Box(widget, {0.5f, 0.5f}, {0, 0}, {110, 50}), "panel_rounded", {1, 1, 1, 0.9f});
        placed.push_back(&widget.transform());
    }
    Ui::UiSystem::Update(0.016f);
    Ui::UiSystem::SetBuildsMeshes(false);
    float cameraX = 0.0f;
    const auto camera = PanningCamera(cameraX);
    bool over = false;
    for (auto _ : state) {
        cameraX = cameraX > 100.0f ? 0.0f : cameraX + 1.0f;
        for (size_t i = 0; i < placed.size(); ++i) {
            const glm::vec3 screen = camera({i * 8.0f - 30.0f, 10.0f, 30.0f});
            const glm::vec2 world = Ui::ScreenToWorld(glm::vec2(screen));
            placed[i]->SetPosition({world.x, world.y, 0.0f});
        }
        Ui::UiSystem::Update(0.016f);
        over = Ui::UiSystem::Raycast({540.0f, 1900.0f}) != nullptr;
        benchmark::DoNotOptimize(over);
    }
    Ui::UiSystem::SetBuildsMeshes(true);
    state.counters["over_ui"] = over ? 1.0 : 0.0;
    SceneManager::UnloadAll();
}
BENCHMARK(BM_HudFrameHeldTouchWidgetsPlacedByTransform)->Unit(benchmark::kMicrosecond);

// Whole headless frames through the frame loop with eight widgets that a placing step puts over
// their points under a panning camera: laid out every frame, or only when read (the run that shows
// nothing), each with the finger up (nothing reads the UI) or held (its touch is hit-tested).
static void BM_HeadlessFramesLaidOutOnDemand(benchmark::State& state) {
    const bool onDemand = state.range(0) != 0, held = state.range(1) != 0;
    auto& layer = HudWithHiddenWidgetLayer();
    std::vector<Transform*> placed;
    for (int i = 0; i < 8; ++i) {
        auto& widget = Box(layer, {0.5f, 0.5f}, {0, 0}, {120, 60});
        Panel(Box(widget, {0.5f, 0.5f}, {0, 0}, {110, 50}), "panel_rounded", {1, 1, 1, 0.9f});
        placed.push_back(&widget.transform());
    }
    float cameraX = 0.0f;
    const auto camera = PanningCamera(cameraX);
    Ui::UiSystem::Install();
    const int placement = Ui::UiSystem::AddPlacement([&] {
        for (size_t i = 0; i < placed.size(); ++i) {
            const glm::vec3 screen = camera({i * 8.0f - 30.0f, 10.0f, 30.0f});
            const glm::vec2 world = Ui::ScreenToWorld(glm::vec2(screen));
            placed[i]->SetPosition({world.x, world.y, 0.0f});
        }
    });
    FrameLoop::RunFrame(0.016f);
    Ui::UiSystem::SetBuildsMeshes(false);
    Ui::UiSystem::SetLayoutOnDemand(onDemand);
    if (held) Input::SetFrame({{0, {540.0f, 1900.0f}, {0, 0}, TouchPhase::Stationary}});
    bool over = false;
    for (auto _ : state) {
        cameraX = cameraX > 100.0f ? 0.0f : cameraX + 1.0f;
        FrameLoop::RunFrame(0.016f);
        if (held) over = Ui::EventSystem::IsPointerOverUI(glm::vec2(540.0f, 1900.0f));
        benchmark::DoNotOptimize(over);
    }
    Input::SetFrame({});
    Ui::UiSystem::SetLayoutOnDemand(false);
    Ui::UiSystem::SetBuildsMeshes(true);
    Ui::UiSystem::RemovePlacement(placement);
    Ui::UiSystem::Uninstall();
    SceneManager::UnloadAll();
}
BENCHMARK(BM_HeadlessFramesLaidOutOnDemand)
    ->ArgNames({"on_demand", "held"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

// Painting one 96 x 96 button face at start: a lip, a gradient body, a gloss band and a rim.
static void BM_PaintButtonFace(benchmark::State& state) {
    using Game::Runtime::UI::UiPainter;
    constexpr float n = 96.0f, r = 30.0f, lip = 8.0f;
    for (auto _ : state) {
        UiPainter painter(96, 96);
        auto body = [](glm::vec2 q) { return UiPainter::RoundedBox(q, {2.0f, 2.0f}, {n - 2.0f, n - 2.0f - lip}, r); };
        auto base = [](glm::vec2 q) { return UiPainter::RoundedBox(q, {2.0f, 2.0f + lip}, {n - 2.0f, n - 2.0f}, r); };
        painter.Fill([&](glm::vec2 q) { return base(q) - 2.0f; }, {0.2f, 0.3f, 0.6f, 1.0f});
        painter.Fill(base, {0.3f, 0.4f, 0.8f, 1.0f});
        painter.FillGradient(body, {0.5f, 0.7f, 1.0f, 1.0f}, {0.3f, 0.5f, 0.9f, 1.0f}, 2.0f, n - 2.0f - lip);
        painter.Fill([](glm::vec2 q) { return UiPainter::RoundedBox(q, {12.0f, 7.0f}, {n - 12.0f, 28.0f}, 11.0f); },
                     {1.0f, 1.0f, 1.0f, 0.28f});
        painter.Stroke(body, 2.0f, {1.0f, 1.0f, 1.0f, 0.25f});
        Image image = painter.Finish();
        benchmark::DoNotOptimize(image.Rgba.data());
    }
}
BENCHMARK(BM_PaintButtonFace)->Unit(benchmark::kMicrosecond);
