// A path query across a location-sized mesh: a 10 x 10 grid of plots joined by paths, with a
// building on every plot.
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"

#include <benchmark/benchmark.h>

using namespace Engine;

static void BuildTown() {
    NavMeshBuilder builder;
    for (int x = 0; x < 10; ++x)
        for (int z = 0; z < 10; ++z) {
            const glm::vec3 plot(x * 10.0f, 0.0f, z * 10.0f);
            builder.AddWalkableBox(plot, {8, 0.2f, 8});
            builder.AddObstacleBox(plot + glm::vec3(0, 1, 0), {4, 2, 4});
            if (x < 9) builder.AddWalkableBox(plot + glm::vec3(5, 0, 0), {2.5f, 0.2f, 1.5f});
            if (z < 9) builder.AddWalkableBox(plot + glm::vec3(0, 0, 5), {1.5f, 0.2f, 2.5f});
        }
    builder.Build();
}

static void BM_NavMeshBuildTown(benchmark::State& state) {
    for (auto _ : state) BuildTown();
    NavMesh::Clear();
}
BENCHMARK(BM_NavMeshBuildTown)->Unit(benchmark::kMillisecond);

static void BM_NavPathAcrossTown(benchmark::State& state) {
    BuildTown();
    std::vector<glm::vec3> corners;
    for (auto _ : state) {
        const bool found = NavMesh::CalculatePath({-3, 0.1f, -3}, {93, 0.1f, 93}, corners);
        benchmark::DoNotOptimize(found);
    }
    state.counters["corners"] = static_cast<double>(corners.size());
    NavMesh::Clear();
}
BENCHMARK(BM_NavPathAcrossTown)->Unit(benchmark::kMicrosecond);
