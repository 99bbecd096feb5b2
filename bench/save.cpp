// The main-thread share of a save (the snapshot copy) and the worker's share (the text) for a
// late-game document: eleven locations over three cycles with every station opened.
#include "frame/save/Repository.h"
#include "frame/save/data/GameStateData.h"
#include "frame/types/LocationID.h"
#include "frame/types/StationID.h"

#include <benchmark/benchmark.h>

using namespace Game::Runtime::Data;
using Game::Runtime::Services::SaveLoad::Repository;

namespace {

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
            if (cycle > 0) key += "_" + std::to_string(cycle);
            auto& location = locations[key];
            location.DeliveredPassengers = 123456 + id;
            location.LocationLevel = 6;
            location.LastTime = 1700000000;
            auto& stations = location.Stations.emplace();
            for (int n = 0; n < 12; ++n) {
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
            for (int r = 20; r < 30; ++r) train.Resources[static_cast<ResourceType>(r)] = 1000 * r;
            auto& group = quests[key][0];
            auto& done = group.CompletedQuests.emplace();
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
    s.TimeWarp.emplace().Warps = OrderedMap<int32_t, int32_t>{};
    (*s.TimeWarp->Warps)[15] = 2;
    (*s.TimeWarp->Warps)[60] = 1;
    s.LeaderboardEventData.emplace().EventId = "lb_42";
    s.PlayerName = "Player";
    return s;
}

void BM_SaveSnapshot(benchmark::State& state) {
    const GameStateData live = LateGame();
    for (auto _ : state) {
        GameStateData copy = live;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_SaveSnapshot)->Unit(benchmark::kMicrosecond);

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

}  // namespace
