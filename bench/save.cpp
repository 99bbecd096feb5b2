// The main-thread share of a save (the snapshot copy) and the worker's share (the text) for a
// late-game document: eleven locations over three cycles with every station opened.
#include "frame/save/Repository.h"
#include "frame/save/data/GameStateData.h"
#include "frame/types/LocationID.h"
#include "frame/types/StationID.h"

#include "platform/prefs/PlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

using namespace Game::Runtime::Data;
using Game::Runtime::Services::SaveLoad::Repository;

namespace {

// Builds the document that the benchmarks below copy, write out and read back. Optional parts are
// emplaced before they are filled, and the references taken to them hold only while those parts
// are not assigned anew.
GameStateData LateGame() {
    GameStateData s;
    s.Version = 6;
    s.CurrentLocation = "BackToSchool_2";
    auto& locations = s.Locations.emplace();
    auto& trains = s.TrainStats.emplace();
    auto& quests = s.LocationQuests.emplace();
    const auto stationNames = Engine::EnumValues<StationID>();
    for (int cycle = 0; cycle < 3; ++cycle) {
        for (int id = 0; id < LocationCount; ++id) {
            std::string key = Engine::EnumName(static_cast<LocationID>(id));
            // The first cycle uses the bare location name and later ones add a suffix, "_1" or
            // "_2", so each cycle gets entries of its own instead of overwriting the last.
            // CurrentLocation above has the same form.
            if (cycle > 0) key += "_" + std::to_string(cycle);
            auto& location = locations[key];
            location.DeliveredPassengers = 123456 + id;
            location.LocationLevel = 6;
            location.LastTime = 1700000000;
            auto& stations = location.Stations.emplace();
            for (int n = 0; n < 12; ++n) {
                // Twelve names in a row, starting 11 further on for each location: id 0 takes 0 to
                // 11, id 1 takes 11 to 22. The modulo wraps the index, so id 10 with n = 9 gives
                // 119 and comes back to 0. The enum must have at least 119 names.
                auto& station = stations[std::string(stationNames[static_cast<size_t>((id * 11 + n) % 119)].Name)];
                station.IsOpened = true;
                station.DeliveredPassengers = 4000 + n;
                station.Progression = {5, 1700000000LL + n};
            }
            auto& train = trains[key];
            train.Currency = 987654321;
            train.FuelAmount = 0.75f;
            train.SpeedLevel = train.IncomeLevel = train.CapacityLevel = 40;
            train.LocationSplineProgress = 0.3141592f;
            // Ten resource entries, keyed by the raw enum values 20 to 29.
            for (int r = 20; r < 30; ++r) train.Resources[static_cast<ResourceType>(r)] = 1000 * r;
            auto& group = quests[key][0];
            auto& done = group.CompletedQuests.emplace();
            // The leading number keeps the forty strings distinct; without it the inserts would
            // all be of one and the same text.
            for (int q = 0; q < 40; ++q) done.insert(std::to_string(q) + "_DeliveryPassengerToStation_Airport_10");
            group.CurrentQuests.emplace()["41_UpgradeStation_Police_3"] = {std::string("41_UpgradeStation_Police_3"), 1, 2};
        }
    }
    s.CompletedTutorials = std::vector<std::string>(12, "ShowControlTrainStep");
    s.Purchases = OrderedSet<std::string>{"no_ads", "no_ads_pass", "gems_pack_3"};
    s.Boosters = std::vector<BoosterData>{{BoosterType::X2Profit, 1700000500}, {BoosterType::SpeedMultiplier, 1700000600}};
    s.Gems = 4200;
    s.Features = OrderedSet<std::string>{"no_ads", "skip_ads"};
    auto& offers = s.Offers.emplace();
    for (auto entry : Engine::EnumValues<OfferType>()) offers[entry.Value] = {2, 1700000000};
    s.DailyGems = DailyGemsData{1700000000, 3};
    s.Skins = OrderedSet<std::string>{"Default", "Gold", "Rainbow"};
    s.EquippedSkin = "Gold";
    // The map is assigned empty first because the two lines below dereference it, which needs a
    // value to be there.
    s.TimeWarp.emplace().Warps = OrderedMap<int32_t, int32_t>{};
    (*s.TimeWarp->Warps)[15] = 2;
    (*s.TimeWarp->Warps)[60] = 1;
    s.LeaderboardEventData.emplace().EventId = "lb_42";
    s.PlayerName = "Player";
    return s;
}

// Each copy is also destroyed within its iteration, so the time includes freeing the snapshot as
// well as making it.
void BM_SaveSnapshot(benchmark::State& state) {
    const GameStateData live = LateGame();
    for (auto _ : state) {
        GameStateData copy = live;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_SaveSnapshot)->Unit(benchmark::kMicrosecond);

// Only the text is built in the loop; the document is made once beforehand. The size of the last
// text is reported, so that the time can be judged against it.
void BM_SaveSerialize(benchmark::State& state) {
    const GameStateData live = LateGame();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = Repository::Serialize(live);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveSerialize)->Unit(benchmark::kMicrosecond);

// Measures parsing and filling together, each time into a fresh object, so nothing is left from
// the pass before. The fields sit under a "GameStateData" member of the serialized text, hence the
// lookup before Populate.
void BM_LoadPopulate(benchmark::State& state) {
    const std::string text = Repository::Serialize(LateGame());
    for (auto _ : state) {
        GameStateData loaded;
        auto json = Engine::Json::Value::parse(text);
        Engine::Json::Populate(loaded, json["GameStateData"]);
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_LoadPopulate)->Unit(benchmark::kMicrosecond);

// Everything a periodic save does on the main thread, for the late-game document: the snapshot,
// the level time stored and flushed, the document text stored and flushed (the text itself is
// built on a worker). The commits run on the store's writer thread; each iteration waits for its
// commit outside the measured time, as five seconds of play between saves would.
void BM_PeriodicSaveMainThread(benchmark::State& state) {
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "railtrip-bench-save-XXXXXX").string();
    // The folder must exist before the store opens in it. On failure the function returns with
    // nothing opened, so there is nothing to close.
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    Engine::PlayerPrefs::Open(folder);
    GameStateData live = LateGame();
    std::string text = Repository::Serialize(live);
    float levelTime = 0.0f;
    for (auto _ : state) {
        live.Gems += 1;  // a new document each time, as play changes it
        // One byte changes and the length stays the same: Gems goes from 4200 to 4201 and the
        // digit is '1', then '2', so no two texts in a row are equal. The text is only stored
        // here, not parsed, so it need not remain valid JSON.
        text[text.size() / 2] = static_cast<char>('0' + live.Gems % 10);
        // The clock starts after the document has been changed, so that preparation is not
        // counted.
        const auto start = std::chrono::steady_clock::now();
        GameStateData snapshot = live;
        benchmark::DoNotOptimize(snapshot);
        Engine::PlayerPrefs::SetFloat("cur_level_time_BackToSchool_2", levelTime += 5.0f);
        // The level time gets a flush of its own, whose ticket is not kept; the wait below is for
        // the document's flush.
        Engine::PlayerPrefs::Flush();
        Engine::PlayerPrefs::SetString(Repository::GAME_STATE_KEY, text);
        const uint64_t ticket = Engine::PlayerPrefs::Flush();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        while (!Engine::PlayerPrefs::CommitResult(ticket)) std::this_thread::sleep_for(std::chrono::microseconds(100));
        // CommitResult is empty until the commit has finished, which is what the loop above tests.
        // The second dereference reads the outcome itself, true for success.
        if (!*Engine::PlayerPrefs::CommitResult(ticket)) state.SkipWithError("the commit failed");
    }
    state.counters["document_bytes"] = static_cast<double>(text.size());
    Engine::PlayerPrefs::Close();
    std::error_code ec;
    fs::remove_all(folder, ec);
}
// With manual time the benchmark uses just what SetIterationTime is given, in seconds, so the
// polling and sleeping stay out of the result.
BENCHMARK(BM_PeriodicSaveMainThread)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
