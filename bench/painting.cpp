// The start's painted pictures: an atlas with its default icons when its pixels are never read
// (a headless run: the pictures are only measured) against one whose pixels are read (the first
// frame drawn paints them), and one HUD-sized picture through the painter.
#include "platform/text/SpriteAtlas.h"
#include "ui/look/UiPainter.h"

#include <benchmark/benchmark.h>

using Game::Runtime::UI::UiPainter;
using glm::vec2;
using glm::vec4;

static void BM_AtlasDefaultsMeasuredOnly(benchmark::State& state) {
    for (auto _ : state) {
        Engine::SpriteAtlas atlas(2048);
        benchmark::DoNotOptimize(atlas.Find("coin"));
    }
}
BENCHMARK(BM_AtlasDefaultsMeasuredOnly)->Unit(benchmark::kMillisecond);

static void BM_AtlasDefaultsPainted(benchmark::State& state) {
    for (auto _ : state) {
        Engine::SpriteAtlas atlas(2048);
        benchmark::DoNotOptimize(atlas.GetTexture().GetImage().Rgba.data());
    }
}
BENCHMARK(BM_AtlasDefaultsPainted)->Unit(benchmark::kMillisecond);

// A 96 px button face: lip, gradient body, gloss and rim, as the HUD paints seven of them.
static void BM_PaintButtonFace(benchmark::State& state) {
    constexpr float n = 96.0f, r = 30.0f, lip = 8.0f;
    for (auto _ : state) {
        UiPainter painter(96, 96);
        auto body = [](vec2 q) { return UiPainter::RoundedBox(q, {2.0f, 2.0f}, {n - 2.0f, n - 2.0f - lip}, r); };
        auto base = [](vec2 q) { return UiPainter::RoundedBox(q, {2.0f, 2.0f + lip}, {n - 2.0f, n - 2.0f}, r); };
        painter.Fill([&](vec2 q) { return base(q) - 2.0f; }, vec4(0.1f, 0.3f, 0.6f, 1.0f));
        painter.Fill(base, vec4(0.1f, 0.35f, 0.65f, 1.0f));
        painter.FillGradient(body, vec4(0.4f, 0.75f, 1.0f, 1.0f), vec4(0.2f, 0.55f, 0.9f, 1.0f), 2.0f, n - 2.0f - lip);
        painter.Stroke(body, 2.0f, vec4(1.0f, 1.0f, 1.0f, 0.25f));
        benchmark::DoNotOptimize(painter.Finish().Rgba.data());
    }
}
BENCHMARK(BM_PaintButtonFace)->Unit(benchmark::kMicrosecond);
