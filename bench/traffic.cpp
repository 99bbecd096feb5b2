// Green's road traffic at the upper car count of a location's traffic table (100 cars): one
// frame of every lane (leaders, closest crossing, speed, placement), and one whole frame of the
// world with those cars (stop lines, crossings and their train sensors, physics triggers). The
// same world with twice the cars: Green's lanes are too short for 200 cars a car's length apart
// (the first cars are spread evenly over them), so standing queues overlap and that frame grows
// with the pairs of hulls that really touch. Twice the cars where the roads hold them: two Greens
// side by side in one physics world, 100 cars each. BM_PhysicsStepCars measures the pair search alone.
#include "frame/config/MainConfig.h"
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/di/Container.h"
#include "platform/physics/Physics.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/templates/Templates.h"
#include "shared/factories/Factory.h"
#include "world/build/WorldBuilder.h"
#include "world/build/WorldLayout.h"
#include "world/map/MapController.h"
#include "world/roads/TrafficManager.h"
#include "world/vehicles/VehicleFactory.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace Game::Runtime;
using namespace Game::Runtime::Gameplay::World;

struct GreenTraffic {
    Engine::Di::Container container{nullptr, "bench"};
    Data::Configs::MainConfig config;
    Engine::TemplateLibrary library;
    std::unique_ptr<Services::Factories::Factory> factory;
    std::unique_ptr<VehicleFactory> vehicles;
    Data::Configs::TrafficConfig table;
    TrafficManager* traffic = nullptr;  // the first world's
    size_t cars = 0;

    // `worlds` copies of Green side by side, far enough apart that no car of one comes near a car
    // of another, each with `carCount` cars: twice the cars at the same density.
    explicit GreenTraffic(int carCount, int worlds = 1) {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Bench" + std::to_string(carCount)));
        Engine::Async::Install();
        Engine::Physics::Install();
        VehicleFactory::Register(library);
        config.Factory.VehicleBigPrefab = VehicleFactory::BigTemplateName;
        config.Factory.VehicleSmallPrefab = VehicleFactory::SmallTemplateName;
        factory = std::make_unique<Services::Factories::Factory>(container);
        vehicles = std::make_unique<VehicleFactory>(config, *factory, library);
        auto layout = WorldLayout::Load("worlds/green.json");
        table.Types = {{Data::Configs::TrafficConfig::TrafficSize::Small, 0.7f},
                       {Data::Configs::TrafficConfig::TrafficSize::Big, 0.3f}};
        table.VehiclesMask = Data::VehiclesType::URBAN;
        table.VehiclesOnMapCount = {carCount, carCount};
        for (int w = 0; w < worlds; ++w) {
            auto& root = WorldBuilder::Create(*layout, nullptr, false);
            root.transform().SetPosition(glm::vec3(2000.0f * static_cast<float>(w), 0.0f, 0.0f));
            auto* manager = root.GetComponentInChildren<TrafficManager>(true);
            manager->Construct(vehicles.get(), &table);
            manager->Init(*root.GetComponent<MapController>());
            if (!traffic) traffic = manager;
            cars += manager->UnitCount();
        }
        // Settle the queues before measuring.
        for (int i = 0; i < 600; ++i) Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    }
};

// One world at a time: the world of the other count is unloaded first, so that its cars do not
// take part in the frame measured.
GreenTraffic& Traffic(int carCount, int worlds = 1) {
    static std::unique_ptr<GreenTraffic> traffic;
    static int builtFor = 0;
    static int builtWorlds = 0;
    if (!traffic || builtFor != carCount || builtWorlds != worlds) {
        Engine::SceneManager::UnloadAll();
        traffic.reset();
        traffic = std::make_unique<GreenTraffic>(carCount, worlds);
        builtFor = carCount;
        builtWorlds = worlds;
    }
    return *traffic;
}

void BM_TrafficLanesOneFrame(benchmark::State& state) {
    auto& world = Traffic(static_cast<int>(state.range(0)));
    for (auto _ : state) world.traffic->TickLanes(1.0f / 60.0f);
    state.counters["cars"] = static_cast<double>(world.traffic->UnitCount());
}
BENCHMARK(BM_TrafficLanesOneFrame)->Arg(100);

void BM_GreenWorldFrameWithTraffic(benchmark::State& state) {
    auto& world = Traffic(static_cast<int>(state.range(0)));
    for (auto _ : state) Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    state.counters["cars"] = static_cast<double>(world.cars);
}
BENCHMARK(BM_GreenWorldFrameWithTraffic)->Arg(100)->Arg(200);

// 200 cars that have room: two Greens of 100 cars each in one scene and one physics world. Against
// BM_GreenWorldFrameWithTraffic/100 this is what twice the cars cost where the roads hold them;
// the pair search compares only boxes near each other, so it should cost about twice, not four times.
void BM_TwoGreenWorldsFrameWithTraffic(benchmark::State& state) {
    auto& world = Traffic(static_cast<int>(state.range(0)), 2);
    for (auto _ : state) Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    state.counters["cars"] = static_cast<double>(world.cars);
}
BENCHMARK(BM_TwoGreenWorldsFrameWithTraffic)->Arg(100);

}  // namespace

namespace {

// One more vehicle for the pool: its six families' models, colliders and parts.
void BM_BuildOneVehicle(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("BenchVehicles"));
    const Engine::ObjectTemplate source = VehicleFactory::SmallTemplate();
    Engine::GameObject::DestroyImmediate(&Engine::Templates::Instantiate(source));  // the first builds the looks
    for (auto _ : state) {
        auto& vehicle = Engine::Templates::Instantiate(source);
        benchmark::DoNotOptimize(&vehicle);
        state.PauseTiming();
        Engine::GameObject::DestroyImmediate(&vehicle);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildOneVehicle)->Unit(benchmark::kMicrosecond);

}  // namespace
