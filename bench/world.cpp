// Rail queries on the Green world with every line open: a route across the map and the walk to
// the next station ahead, as the autopilot and the junction panel ask them.
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/templates/Templates.h"
#include "world/build/WorldBuilder.h"
#include "world/build/WorldLayout.h"
#include "world/build/WorldTemplates.h"
#include "stations/StationController.h"
#include "world/rail/PathManager.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Game::Runtime::Gameplay::World;

// One world serves both rail benchmarks. The pointers are borrowed from the world's objects, and
// the start place is fixed here so that repeated queries ask the same question.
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
        // A quarter of the way along the spline at index 0, 0. The last value is a point 8 units
        // behind the sample, straight back along the tangent and not along the curve.
        Start = {spline, 0.25, sample.forward, sample.position - sample.forward * 8.0f};
        Far = Network->GetAllStations().back();
    }
};

GreenWorld& World() {
    // Built on the first call, which both benchmarks make before their timing loop, so
    // construction isn't measured and repeated runs reuse the same world.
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

// Building a location's world from its template as the start sequence does, meshes and all, for
// the largest of the layouts (the most rail, scenery and props to build).
namespace {

// Library stays beside Template because Template points at an entry found in it, so the library
// has to live as long as the pointer is used.
struct LargestWorld {
    Engine::TemplateLibrary Library;
    const Engine::ObjectTemplate* Template = nullptr;
    std::string Name;

    LargestWorld() {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("BenchBuild"));
        WorldTemplates::Register(Library, true);
        size_t largest = 0;
        for (int32_t i = 0; i < Game::Runtime::Data::LocationCount; ++i) {
            const auto name = WorldTemplates::TemplateName(static_cast<Game::Runtime::Data::LocationID>(i));
            const auto text = Engine::Resources::LoadText(name + ".json");
            // The length of the JSON text stands for the size of the world. A location with no
            // text, empty text or no registered template is passed over, and a tie keeps the
            // earlier one: lengths 40, 90, 90 pick the second. If nothing qualifies, Template
            // stays null and the benchmark stops with an error.
            if (!text || text->size() <= largest || !Library.Find(name)) continue;
            largest = text->size();
            Template = Library.Find(name);
            Name = name;
        }
    }
};

void BM_BuildLargestWorldFromTemplate(benchmark::State& state) {
    static LargestWorld world;
    if (!world.Template) {
        state.SkipWithError("no world template");
        return;
    }
    size_t objects = 0;
    // Each pass times the build, the count of mesh renderers and the teardown together. Destroying
    // the world at once keeps the passes from piling up objects.
    for (auto _ : state) {
        auto& root = Engine::Templates::Instantiate(*world.Template);
        objects = root.GetComponentsInChildren<Engine::MeshRenderer>(true).size();
        Engine::GameObject::DestroyImmediate(&root);
    }
    state.SetLabel(world.Name);
    state.counters["meshes"] = static_cast<double>(objects);
}
BENCHMARK(BM_BuildLargestWorldFromTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
