// One frame of a running build countdown: the shared time ticker moves the task's timer, the
// task reports the time left and its card's bar shows it (the text changes once a second).
#include "../tests/support/HudWorld.h"

#include "platform/core/Log.h"
#include "shared/time/TimeExtensions.h"
#include "shared/timing/TimeInvoker.h"
#include "stations/progression/ProgressionTask.h"
#include "hud/GameplayScreen.h"

#include <benchmark/benchmark.h>

static void BuildCountdownFrame(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    Game::Runtime::Data::ProgressionData data;
    data.StartTime = Game::Runtime::Util::Extensions::TimeExtensions::Now();
    // A countdown of a year: it never ends while measured.
    Game::Runtime::Gameplay::Stations::ProgressionTask task(
        nullptr, nullptr, {{}, 365 * 24 * 3600}, [&data]() -> Game::Runtime::Data::ProgressionData& { return data; },
        "line_B", false);
    RailtripTest::HudWorld hud;
    task.Run();
    hud.gameplay->BindProgressionWidget(task, glm::vec3(0.0f));
    auto& ticker = Utils::Timing::TimeInvoker::instance();
    const float dt = 1.0f / 60.0f;
    for (auto _ : state) ticker.Tick(dt, dt);
    state.counters["seconds_left"] = static_cast<double>(task.Seconds());
}
BENCHMARK(BuildCountdownFrame);
