// One frame of the game's HUD with 30 world widgets: the gameplay screen laid out by the game's
// builder (settings button, button bar, level-up banner), 30 station-style widgets (a dark pill
// with an icon and a label with outline) placed over their world points by the gameplay screen
// while the camera moves, then the UI's layout and batching into draw commands (no GPU).
#include "../tests/support/HudWorld.h"

#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/BaseWidget.h"
#include "ui/look/UiLook.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

class StationLikeWidget final : public Game::Runtime::UI::BaseWidget {
public:
    glm::vec3 Point{0.0f};
    glm::vec3 TargetPoint() const override { return Point; }
};

}  // namespace

static void HudFrameWith30WorldWidgets(benchmark::State& state) {
    using Game::Runtime::UI::UiLook;
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    RailtripTest::HudWorld hud;
    auto& layer = hud.gameplay->WidgetLayer(1);
    for (int i = 0; i < 30; ++i) {
        auto& rect = Engine::Ui::RectTransform::Create("Widget" + std::to_string(i), nullptr);
        rect.transform().SetParent(&layer, false);
        rect.SetSizeDelta({220.0f, 80.0f});
        UiLook::AddPanel(rect, UiLook::PanelDark);
        auto& icon = UiLook::Rect("Icon", rect, {0.0f, 0.5f}, {56.0f, 56.0f}, {40.0f, 0.0f});
        UiLook::AddIcon(icon, i % 16);
        UiLook::AddLabel(rect, "Label", "<sprite=0> " + std::to_string(100 + i * 7), UiLook::TextWidget, {140.0f, 70.0f},
                         {30.0f, 0.0f});
        auto& widget = rect.gameObject().AddComponent<StationLikeWidget>();
        widget.SetCamera(hud.camera);
        widget.Point = {static_cast<float>(i % 6) * 8.0f - 20.0f, 0.0f, static_cast<float>(i / 6) * 10.0f + 5.0f};
        hud.gameplay->RegisterWidget(widget);
    }
    hud.camera->transform().SetPosition({0.0f, 30.0f, -20.0f});
    hud.camera->transform().LookAt({0.0f, 0.0f, 25.0f});
    hud.Frames(2);

    float t = 0.0f;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        hud.camera->transform().SetPosition({std::sin(t) * 6.0f, 30.0f, -20.0f + std::cos(t) * 3.0f});
        Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    }
    state.counters["widgets"] = static_cast<double>(hud.gameplay->WidgetCount());
    state.counters["draw_commands"] = static_cast<double>(hud.canvas->DrawList().Commands.size());
}
BENCHMARK(HudFrameWith30WorldWidgets)->Unit(benchmark::kMicrosecond);
