// Cost of the preference store: reads from memory, and saves of a few keys or a whole saved game.
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Gives a benchmark its own preference store in a temporary folder. PlayerPrefs is reached through
// static calls, so only one StoreFolder may live at a time; each benchmark declares it first, so
// it is closed last.
class StoreFolder {
public:
    StoreFolder() {
        std::string pattern = (fs::temp_directory_path() / "railtrip-bench-XXXXXX").string();
        // mkdtemp rewrites the six X's in place, so pattern names the real folder only once the
        // call has succeeded.
        if (mkdtemp(pattern.data())) _path = pattern;
        Engine::PlayerPrefs::Open(_path);
    }
    ~StoreFolder() {
        // The store closes before its files are deleted, and the error_code overload keeps a
        // failed removal from throwing out of the destructor.
        Engine::PlayerPrefs::Close();
        std::error_code ec;
        fs::remove_all(_path, ec);
    }

private:
    std::string _path;
};

void BM_GetInt(benchmark::State& state) {
    StoreFolder folder;
    for (int i = 0; i < 200; ++i) Engine::PlayerPrefs::SetInt("key" + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(Engine::PlayerPrefs::GetInt("key150"));
}
BENCHMARK(BM_GetInt);

void BM_SaveChangedKeys(benchmark::State& state) {
    StoreFolder folder;
    const int keys = static_cast<int>(state.range(0));
    int generation = 0;
    for (auto _ : state) {
        ++generation;
        // The rising generation gives each key a value it did not hold before, so no write repeats
        // the stored one.
        for (int i = 0; i < keys; ++i) Engine::PlayerPrefs::SetInt("key" + std::to_string(i), generation);
        if (!Engine::PlayerPrefs::Save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveChangedKeys)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_SaveGameDocument(benchmark::State& state) {
    StoreFolder folder;
    // Every byte changes, as a re-serialised saved game would; an unchanged page costs SQLite nothing.
    std::string document(static_cast<size_t>(state.range(0)), 'x');
    int generation = 0;
    for (auto _ : state) {
        // % binds before +, so generation 1 gives 'b', 25 gives 'z' and 26 gives 'a': two saves in
        // a row differ in every byte.
        std::fill(document.begin(), document.end(), static_cast<char>('a' + ++generation % 26));
        Engine::PlayerPrefs::SetString("GameState", document);
        if (!Engine::PlayerPrefs::Save()) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_SaveGameDocument)->Arg(64 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond);

}  // namespace
