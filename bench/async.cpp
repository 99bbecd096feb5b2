// Cost of the routine machinery the game's flows lean on every frame.
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Time.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {
Task<int> Answer() { co_return 42; }

Task<void> AwaitFinishedLoop(benchmark::State& state, Task<int>* finished) {
    for (auto _ : state) benchmark::DoNotOptimize(co_await *finished);
}

Task<void> CallAndAwaitLoop(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(co_await Answer());
}

void BM_AwaitFinishedTask(benchmark::State& state) {
    auto finished = Answer();
    AwaitFinishedLoop(state, &finished).Forget();
}
BENCHMARK(BM_AwaitFinishedTask);

// A call that finishes without suspending, awaited: frame allocation included.
void BM_CallAndAwaitFinishingCoroutine(benchmark::State& state) { CallAndAwaitLoop(state).Forget(); }
BENCHMARK(BM_CallAndAwaitFinishingCoroutine);

void StartPendingDelays(int count) {
    for (int i = 0; i < count; ++i) Async::Delay(1.0e9f).Forget();
}

void BM_PumpWithPendingDelays(benchmark::State& state) {
    Time::Reset();
    FrameLoop::ClearHooks();
    Async::Install();
    StartPendingDelays(static_cast<int>(state.range(0)));
    for (auto _ : state) Async::Scheduler::Pump();
    Async::Uninstall();
}
BENCHMARK(BM_PumpWithPendingDelays)->Arg(1000);

// The whole headless frame (empty scene), so the pump's share can be read off.
void BM_FrameWithPendingDelays(benchmark::State& state) {
    Time::Reset();
    FrameLoop::ClearHooks();
    Async::Install();
    StartPendingDelays(static_cast<int>(state.range(0)));
    for (auto _ : state) FrameLoop::RunFrame(1.0f / 60.0f);
    Async::Uninstall();
}
BENCHMARK(BM_FrameWithPendingDelays)->Arg(0)->Arg(1000);
}  // namespace
