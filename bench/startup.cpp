// Reading the designer data at start: every location's world file parsed into world templates,
// and the configuration files into the game's configuration. Wall time is the figure here (the
// files are parsed side by side on worker threads).
#include "frame/config/MainConfigLoader.h"
#include "platform/templates/TemplateLibrary.h"
#include "world/build/WorldTemplates.h"

#include <benchmark/benchmark.h>

static void BM_RegisterWorldTemplates(benchmark::State& state) {
    for (auto _ : state) {
        Engine::TemplateLibrary library;
        benchmark::DoNotOptimize(Game::Runtime::Gameplay::World::WorldTemplates::Register(library, true));
    }
}
BENCHMARK(BM_RegisterWorldTemplates)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_LoadMainConfig(benchmark::State& state) {
    for (auto _ : state) {
        auto result = Game::Runtime::Data::Configs::MainConfigLoader::LoadFromAssets();
        benchmark::DoNotOptimize(result.Config.get());
    }
}
BENCHMARK(BM_LoadMainConfig)->Unit(benchmark::kMillisecond)->UseRealTime();
