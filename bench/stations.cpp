// One frame of a station scene with 200 passengers: most walk to their places on the platforms,
// the rest board the train standing at the first station.
#include "../tests/support/StationWorld.h"

#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

static void FrameWith200Passengers(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    RailtripTest::StationWorld world(10, 100);
    world.ledger.Capacity = 1000;
    // Fill both platforms while the train waits away from them; they walk to their places.
    for (auto* station : world.stations)
        for (int i = 0; i < 100 && station->IsCanSpawnUnit(); ++i) station->SpawnUnit();
    world.RunSeconds(0.5f);
    int32_t waiting = 0;
    for (auto* station : world.stations) waiting += station->OutCount();
    state.counters["passengers_at_start"] = static_cast<double>(waiting);
    world.SetTrainX(0.0f);
    int64_t frames = 0;
    for (auto _ : state) {
        world.Frame(0.02f);
        ++frames;
    }
    state.counters["passengers_on_board"] = static_cast<double>(world.ledger.PassengersCount());
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(FrameWith200Passengers)->Unit(benchmark::kMicrosecond);
