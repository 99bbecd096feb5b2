// Reading override files of the data folder: the limits are checked in one pass over the text,
// so a 10 MB file costs a linear scan (or nothing past its size), never a quadratic parse.
#include "platform/data/Json.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string ManyKeys(size_t bytes) {
    std::string text = "{";
    for (size_t i = 0; text.size() < bytes; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
    return text + "}";
}

// The one pass the readers make before anything is built, over files of 1 to 10 MB.
void BM_CheckOverrideLimits(benchmark::State& state) {
    const std::string text = ManyKeys(static_cast<size_t>(state.range(0)) << 20);
    Engine::Json::ParseLimits limits = Engine::Json::OverrideFileLimits;
    limits.MaxBytes = 0;    // the whole text is scanned, as if no size cap stopped it first
    limits.MaxMembers = 0;  // nor a member count
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Json::CheckLimits(text, limits));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CheckOverrideLimits)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// What a reader does with a 10 MB remote.json: refused by its size, then the shipped file.
void BM_ParseTenMegabyteOverride(benchmark::State& state) {
    const std::string text = ManyKeys(10u << 20);
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Json::Parse(text, "remote.json", Engine::Json::OverrideFileLimits));
}
BENCHMARK(BM_ParseTenMegabyteOverride)->Unit(benchmark::kMillisecond);

}  // namespace
