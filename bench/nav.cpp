// A path query across a location-sized mesh: a 10 x 10 grid of plots joined by paths, with a
// building on every plot; and frames of walkers at a station stop on it.
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/resources/Resources.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace Engine;

static NavMeshBuilder Town() {
    NavMeshBuilder builder;
    for (int x = 0; x < 10; ++x)
        for (int z = 0; z < 10; ++z) {
            const glm::vec3 plot(x * 10.0f, 0.0f, z * 10.0f);
            builder.AddWalkableBox(plot, {8, 0.2f, 8});
            builder.AddObstacleBox(plot + glm::vec3(0, 1, 0), {4, 2, 4});
            if (x < 9) builder.AddWalkableBox(plot + glm::vec3(5, 0, 0), {2.5f, 0.2f, 1.5f});
            if (z < 9) builder.AddWalkableBox(plot + glm::vec3(0, 0, 5), {1.5f, 0.2f, 2.5f});
        }
    return builder;
}

static void BuildTown() { Town().Build(); }

static void BM_NavMeshBuildTown(benchmark::State& state) {
    for (auto _ : state) BuildTown();
    NavMesh::Clear();
}
BENCHMARK(BM_NavMeshBuildTown)->Unit(benchmark::kMillisecond);

// The same town's mesh taken from its bake, as a location's world takes the one it ships with.
static void BM_NavMeshTakeBakedTown(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("railtrip-bench-navbake-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "navmesh");
    const std::string previous = Resources::AssetsRoot();
    Resources::SetAssetsRoot(folder.string());
    const NavMeshBuilder town = Town();
    std::ofstream(folder / town.BakedName(), std::ios::binary | std::ios::trunc) << town.Bake().value_or("");
    for (auto _ : state) {
        town.BuildInBackground();
        benchmark::DoNotOptimize(NavMesh::IsBuilt());
    }
    NavMesh::Clear();
    Resources::SetAssetsRoot(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_NavMeshTakeBakedTown)->Unit(benchmark::kMillisecond);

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

// A station stop: `group` passengers step off together and walk side by side to the exit across
// the square, while `alone` others walk by themselves along the far paths and four stand waiting.
// One iteration is one frame of the game loop (each walker's Update, the walkers' step).
static void BM_CrowdStationStop(benchmark::State& state) {
    const int group = static_cast<int>(state.range(0));
    const int alone = static_cast<int>(state.range(1));
    BuildTown();
    Time::Reset();
    auto& scene = SceneManager::CreateScene("Bench");
    SceneManager::SetActiveScene(&scene);
    std::vector<NavMeshAgent*> walkers;
    auto spawn = [&](glm::vec3 at) {
        auto& go = GameObject::Create("Walker");
        go.transform().SetPosition(at);
        auto& agent = go.AddComponent<NavMeshAgent>();
        agent.Speed = 2.0f;
        agent.Radius = 0.3f;
        walkers.push_back(&agent);
        return &agent;
    };
    // Plot (0, 0) is walkable from -4 to 4 with a building from -2 to 2: the group walks round
    // it from the north band to the south one; the others walk their own plots' north bands.
    for (int i = 0; i < 4; ++i) spawn({3.0f, 0.1f, -0.5f + i * 0.7f});
    std::vector<NavMeshAgent*> moving;
    for (int i = 0; i < group; ++i) moving.push_back(spawn({-3.5f + (i % 6) * 0.7f, 0.1f, 2.5f + (i / 6 % 2) * 0.7f}));
    for (int i = 0; i < alone; ++i) moving.push_back(spawn({(i + 1) * 10.0f - 3.0f, 0.1f, 53.0f}));
    FrameLoop::RunFrame(1.0f / 60.0f);  // on the mesh
    bool out = true;
    auto send = [&] {
        for (int i = 0; i < group; ++i)
            moving[i]->SetDestination({-3.0f + (i % 6) * 0.6f, 0.1f, out ? -3.0f : 3.0f});
        for (int i = 0; i < alone; ++i)
            moving[group + i]->SetDestination({(i + 1) * 10.0f + (out ? 3.0f : -3.0f), 0.1f, 53.0f});
        out = !out;
    };
    send();
    int frame = 0;
    for (auto _ : state) {
        FrameLoop::RunFrame(1.0f / 60.0f);
        if (++frame % 240 == 0) send();  // there and back again
    }
    state.counters["walkers"] = static_cast<double>(walkers.size());
    SceneManager::UnloadAll();
    NavMesh::Clear();
}
BENCHMARK(BM_CrowdStationStop)->Args({12, 4})->Args({0, 8})->Unit(benchmark::kMicrosecond);

// 200 passengers waiting spread over a platform all walk to one door, as when a full platform
// boards a train, and back to their spots again. One iteration is one frame of the game loop.
static void BM_PassengersWalkToADoor(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    NavMeshBuilder builder;
    builder.AddWalkableBox({0, 0, 0}, {30, 0.2f, 12});
    builder.AddObstacleBox({-9, 1, 0}, {2, 2, 2});  // a kiosk on the platform
    builder.Build();
    Time::Reset();
    auto& scene = SceneManager::CreateScene("Bench");
    SceneManager::SetActiveScene(&scene);
    std::vector<NavMeshAgent*> walkers;
    std::vector<glm::vec3> spots;
    for (int i = 0; i < count; ++i) {
        const glm::vec3 spot(-13.0f + (i % 25) * 1.05f, 0.1f, -4.8f + (i / 25) * 1.05f);
        auto& go = GameObject::Create("Passenger");
        go.transform().SetPosition(spot);
        auto& agent = go.AddComponent<NavMeshAgent>();
        agent.Speed = 3.0f + (i % 7) / 7.0f;
        agent.Radius = 0.3f;
        agent.StoppingDistance = 0.6f;
        agent.Acceleration = 60.0f;
        agent.AngularSpeed = 360.0f;
        walkers.push_back(&agent);
        spots.push_back(spot);
    }
    FrameLoop::RunFrame(1.0f / 60.0f);  // on the mesh
    const glm::vec3 door(12.0f, 0.1f, 5.4f);
    bool toDoor = true;
    auto send = [&] {
        for (int i = 0; i < count; ++i) walkers[i]->SetDestination(toDoor ? door : spots[i]);
        toDoor = !toDoor;
    };
    send();
    int frame = 0;
    for (auto _ : state) {
        FrameLoop::RunFrame(1.0f / 60.0f);
        if (++frame % 480 == 0) send();
    }
    state.counters["walkers"] = static_cast<double>(walkers.size());
    SceneManager::UnloadAll();
    NavMesh::Clear();
}
BENCHMARK(BM_PassengersWalkToADoor)->Arg(200)->Unit(benchmark::kMicrosecond);
