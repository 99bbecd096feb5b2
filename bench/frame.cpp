// Cost of the engine's frame loop with nothing in it, and of resolving services from scopes.
#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/di/Container.h"

#include <benchmark/benchmark.h>

namespace {
struct Config {
    int Value = 1;
};
struct Service {
    explicit Service(Config& c) : config(c) {}
    Config& config;
};
struct Spinner : Engine::Component {
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};
}  // namespace

static void EmptyFrame(benchmark::State& state) {
    for (auto _ : state) Engine::FrameLoop::RunFrame(1.0f / 60.0f);
}
BENCHMARK(EmptyFrame);

static void FrameWith500Components(benchmark::State& state) {
    auto& scene = Engine::SceneManager::CreateScene("Bench");
    Engine::SceneManager::SetActiveScene(&scene);
    for (int i = 0; i < 100; ++i) {
        auto& parent = Engine::GameObject::Create("P");
        for (int j = 0; j < 4; ++j) Engine::GameObject::Create("C", &parent.transform()).AddComponent<Spinner>();
        parent.AddComponent<Spinner>();
    }
    for (auto _ : state) Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    Engine::SceneManager::UnloadAll();
}
BENCHMARK(FrameWith500Components);

static void ResolveFromParentScope(benchmark::State& state) {
    Engine::Di::Container app(nullptr, "app");
    Config config;
    app.BindInstance(config);
    app.Build();
    Engine::Di::Container scene(&app, "scene");
    scene.Bind<Service>();
    scene.Build();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&scene.Resolve<Service>());
        benchmark::DoNotOptimize(&scene.Resolve<Config>());
    }
    Engine::FrameLoop::ClearHooks();
}
BENCHMARK(ResolveFromParentScope);
