// One frame with 60 passengers in the air: the station scene of the tests with 60 jumps towards
// seats on the rolling train (their arcs follow the seats), and the jump launcher's own step.
#include "../tests/support/StationWorld.h"

#include "platform/core/Log.h"
#include "stations/units/BasePassengerUnit.h"

#include <benchmark/benchmark.h>

namespace {

// 60 passengers from the platform of the first station, each on a jump long enough to stay in
// the air for the whole measurement.
void LaunchSixty(RailtripTest::StationWorld& world, Engine::Transform& seat) {
    Game::Runtime::Data::Configs::UnitConfig slow;
    slow.Ballistic.Duration = slow.Ballistic.MinDuration = 1.0e6f;
    for (int i = 0; i < 60; ++i) {
        auto* unit = world.passengers->GetPassengerUnitAt({static_cast<float>(i % 20) - 10.0f, 0.0f, 4.0f + static_cast<float>(i / 20)},
                                                          glm::quat(1, 0, 0, 0), false);
        auto* passenger = dynamic_cast<Game::Runtime::Gameplay::Units::BasePassengerUnit*>(unit);
        passenger->SetConfig(slow);
        world.suction->Dispatcher.RequestJump(*passenger, seat, {1, 0, 0}, nullptr, /*followTarget=*/true, 1.0f);
    }
    // The launcher releases 60 a second.
    world.RunSeconds(1.2f);
}

}  // namespace

static void FrameWith60PassengersInFlight(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    RailtripTest::StationWorld world(10, 0, /*suction=*/true);
    Engine::Transform& seat = *world.wagonSeats->SeatAnchors().front();
    LaunchSixty(world, seat);
    state.counters["in_flight"] = static_cast<double>(world.suction->Launcher.AirborneCount());
    for (auto _ : state) {
        world.SetTrainX(world.TrainX() + 0.05f);  // the seats roll on, the arcs follow
        world.Frame(0.02f);
    }
    state.counters["in_flight_after"] = static_cast<double>(world.suction->Launcher.AirborneCount());
}
BENCHMARK(FrameWith60PassengersInFlight)->Unit(benchmark::kMicrosecond);

static void LauncherStepWith60InFlight(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    RailtripTest::StationWorld world(10, 0, /*suction=*/true);
    Engine::Transform& seat = *world.wagonSeats->SeatAnchors().front();
    LaunchSixty(world, seat);
    state.counters["in_flight"] = static_cast<double>(world.suction->Launcher.AirborneCount());
    double now = Engine::Time::RealtimeSinceStartup();
    for (auto _ : state) {
        world.SetTrainX(world.TrainX() + 0.05f);
        now += 0.02;
        Engine::Time::BeginFrame(0.02f, now);
        world.suction->Launcher.Tick();
    }
}
BENCHMARK(LauncherStepWith60InFlight)->Unit(benchmark::kMicrosecond);
