// Rail queries on the Green world with every line open: a route across the map and the walk to
// the next station ahead, as the autopilot and the junction panel ask them.
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "world/build/WorldBuilder.h"
#include "world/build/WorldLayout.h"
#include "stations/StationController.h"
#include "world/rail/PathManager.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Game::Runtime::Gameplay::World;

struct GreenWorld {
    PathManager* Network = nullptr;
    TrainRailPlace Start;
    Game::Runtime::Gameplay::Stations::StationController* Far = nullptr;

    GreenWorld() {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Bench"));
        auto layout = WorldLayout::Load("worlds/green.json");
        auto& root = WorldBuilder::Create(*layout, nullptr, false);
        Network = root.GetComponent<PathManager>();
        Network->Init(0);
        for (auto& branch : Network->Branches()) Network->ActiveBranch(branch.Type);
        auto* spline = Network->GetPathByIndex(0, 0);
        const auto sample = spline->Evaluate(0.25);
        Start = {spline, 0.25, sample.forward, sample.position - sample.forward * 8.0f};
        Far = Network->GetAllStations().back();
    }
};

GreenWorld& World() {
    static GreenWorld world;
    return world;
}

void BM_FindPathAcrossGreen(benchmark::State& state) {
    auto& world = World();
    for (auto _ : state) benchmark::DoNotOptimize(world.Network->FindPath(world.Start, *world.Far));
}
BENCHMARK(BM_FindPathAcrossGreen);

void BM_FindNextStationOnGreen(benchmark::State& state) {
    auto& world = World();
    for (auto _ : state) benchmark::DoNotOptimize(world.Network->FindNextStation(world.Start));
}
BENCHMARK(BM_FindNextStationOnGreen);

}  // namespace
