// Building procedural scenery and drawing a small scene offscreen.
#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace Engine;

namespace {

// Points on a circle of radius 30 around (0, 0, -30), starting at the origin and heading along +x.
// A step of 0.05 radians is 1.5 units of arc, so 40 points cover 39 steps, or 58.5 units.
std::vector<PathFrame> Curve(int count) {
    std::vector<PathFrame> frames;
    for (int i = 0; i < count; ++i) {
        const float a = static_cast<float>(i) * 0.05f;
        const glm::vec3 p{std::sin(a) * 30.0f, 0.0f, std::cos(a) * 30.0f - 30.0f};
        const glm::vec3 tangent{std::cos(a), 0.0f, -std::sin(a)};
        // Up cross tangent gives the sideways vector, which points to the circle's centre: at a =
        // 0 the tangent is +x and the result is -z.
        frames.push_back({p, glm::normalize(glm::cross(glm::vec3(0, 1, 0), tangent)), {0, 1, 0}});
    }
    return frames;
}

// About 2000 triangles: two rails, sleepers, a platform, a few houses and trees.
Mesh BuildScenery() {
    Mesh scenery;
    const auto frames = Curve(40);
    const std::vector<glm::vec2> rail{{-0.05f, 0.0f}, {-0.05f, 0.15f}, {0.05f, 0.15f}, {0.05f, 0.0f}};
    // The same profile is swept twice, moved sideways by 0.75 and up by 0.2, so the right-hand
    // rail spans 0.7 to 0.8 across and 0.2 to 0.35 in height.
    for (float side : {-0.75f, 0.75f}) {
        std::vector<glm::vec2> shifted;
        for (auto p : rail) shifted.push_back(p + glm::vec2(side, 0.2f));
        MeshBuilder::Append(scenery, MeshBuilder::Sweep(shifted, frames, true, {0.55f, 0.55f, 0.6f, 1}));
    }
    MeshBuilder::Repeat(scenery, MeshBuilder::Box({2.2f, 0.2f, 0.35f}, {0.45f, 0.3f, 0.2f, 1}), frames, 0.9f);
    for (int i = 0; i < 6; ++i) {
        // Six houses in a row from x = -8 to x = 8 at z = 6, each with a tree 5 units nearer the
        // track. The lifts follow from the heights: 1.0 is half the 2.0 wall, and 2.6 is that wall
        // plus half the 1.2 roof.
        const glm::mat4 at = glm::translate(glm::mat4(1.0f), {-8.0f + 3.2f * static_cast<float>(i), 0.0f, 6.0f});
        MeshBuilder::Append(scenery, MeshBuilder::Box({2.5f, 2.0f, 2.5f}, {0.95f, 0.85f, 0.6f, 1}),
                            glm::translate(at, {0, 1.0f, 0}));
        MeshBuilder::Append(scenery, MeshBuilder::Cone(2.0f, 1.2f, 4, {0.85f, 0.35f, 0.3f, 1}),
                            glm::translate(at, {0, 2.6f, 0}));
        MeshBuilder::Append(scenery, MeshBuilder::Cylinder(0.15f, 1.2f, 6, {0.5f, 0.35f, 0.2f, 1}),
                            glm::translate(at, {0, 0.6f, -5.0f}));
        MeshBuilder::Append(scenery, MeshBuilder::Sphere(0.9f, 8, 5, {0.35f, 0.7f, 0.35f, 1}),
                            glm::translate(at, {0, 1.8f, -5.0f}));
    }
    return scenery;
}

// The mesh is built and freed inside the loop, so the time covers its allocations too. The
// triangle count is the same on each pass, so the last one is reported.
void BM_BuildScenery(benchmark::State& state) {
    size_t triangles = 0;
    for (auto _ : state) {
        Mesh m = BuildScenery();
        triangles = m.TriangleCount();
        benchmark::DoNotOptimize(m.Positions.data());
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_BuildScenery)->Unit(benchmark::kMicrosecond);

void BM_OffscreenFrame(benchmark::State& state) {
    WindowOptions options;
    options.Width = 540;
    options.Height = 960;
    options.Offscreen = true;
    // Waiting for the display's refresh would hide the real cost of a frame.
    options.VSync = false;
    auto window = Window::Open(options);
    // A machine without a usable context skips the benchmark here, before any scene exists that
    // would need unloading.
    if (!window) {
        state.SkipWithError("no GL ES 3 context");
        return;
    }
    // The renderer is given a bare pointer to the window. Declared after it, the renderer is
    // destroyed first, so the pointer stays valid for its whole life.
    Renderer renderer(window.get());
    Scene& scene = SceneManager::CreateScene("Bench");
    SceneManager::SetActiveScene(&scene);
    auto& cam = GameObject::Create("Camera");
    cam.transform().SetPosition({0, 14, -22});
    cam.transform().LookAt({0, 0, 0});
    cam.AddComponent<Camera>();
    auto& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(LookRotation(glm::normalize(glm::vec3(0.4f, -1.0f, 0.6f))));
    sun.AddComponent<Light>();
    GameObject::Create("Ground").AddComponent<MeshRenderer>(
        std::make_shared<Mesh>(MeshBuilder::Plane({80, 80}, 1, 1, {0.55f, 0.78f, 0.45f, 1})), Material{});
    GameObject::Create("Scenery").AddComponent<MeshRenderer>(std::make_shared<Mesh>(BuildScenery()), Material{});
    // One frame is drawn before the timing starts, so the one-off uploads do not weigh on the
    // average. It also gives the screenshot below something to show.
    renderer.RenderFrame();  // uploads
    if (const char* shot = std::getenv("RAILTRIP_BENCH_SHOT")) renderer.SaveScreenshot(shot);
    for (auto _ : state) {
        renderer.RenderFrame();
        glm::ivec2 size = window->DrawableSize();
        benchmark::DoNotOptimize(size);
    }
    // Reading back makes sure the last frame really finished.
    benchmark::DoNotOptimize(renderer.ReadPixels().Rgba.size());
    state.counters["draw_calls"] = renderer.Stats().DrawCalls;
    state.counters["triangles"] = static_cast<double>(renderer.Stats().Triangles);
    // The scene goes while the renderer and its window still exist; both are locals that live
    // until the function returns. Scenes and hooks are shared by the whole process and would
    // otherwise carry over into the next benchmark.
    SceneManager::UnloadAll();
    FrameLoop::ClearHooks();
}
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace

// The game's world-anchored widgets (station badges, the units counter) project a point each
// every frame through a camera that mostly stands still between them.
static void BM_WorldToScreenPointOf40Anchors(benchmark::State& state) {
    auto& scene = SceneManager::CreateScene("Bench");
    SceneManager::SetActiveScene(&scene);
    auto& go = GameObject::Create("Camera");
    go.transform().SetPosition({0, 12, -14});
    go.transform().LookAt({0, 0, 0});
    Camera& camera = go.AddComponent<Camera>();
    std::vector<glm::vec3> anchors;
    // Eight columns by five rows: x runs from -12 to 9 in steps of 3, z from -8 to 8 in steps of
    // 4. The time reported is for all 40 points, not for one.
    for (int i = 0; i < 40; ++i) anchors.push_back({(i % 8) * 3.0f - 12.0f, 1.5f, (i / 8) * 4.0f - 8.0f});
    const glm::vec2 screen{540, 960};
    for (auto _ : state)
        for (const auto& a : anchors) benchmark::DoNotOptimize(camera.WorldToScreenPoint(a, screen));
    SceneManager::UnloadAll();
}
BENCHMARK(BM_WorldToScreenPointOf40Anchors)->Unit(benchmark::kMicrosecond);
