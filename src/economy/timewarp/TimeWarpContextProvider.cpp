/*
 * Gathers the inputs of a warp's yield from two sources: train figures come from the saved-data
 * providers, station and rail figures from the live map. The map controller is looked up only when
 * a snapshot is built, so the provider can be constructed before the map exists. With no map the
 * snapshot still carries the train, but its station list is empty and its track length is 0.
 */
#include "economy/timewarp/TimeWarpContextProvider.h"

#include "frame/providers/GameDataProvider.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "platform/di/Container.h"
#include "stations/StationController.h"
#include "train/stats/GameStatsCalculator.h"
#include "world/map/MapController.h"

#include <algorithm>

namespace Game::Runtime::Services::Economy {

TimeWarpContextProvider::TimeWarpContextProvider(Engine::Di::Container& container,
                                                 Data::Providers::TrainStatsDataProvider& trainStats,
                                                 Data::Providers::GameDataProvider& gameData)
    : _container(container), _trainStats(trainStats), _gameData(gameData) {}

Gameplay::World::MapController* TimeWarpContextProvider::World() {
    // A failed lookup is tried again on the next call. Once found, the pointer is kept and not
    // looked up again, so the map controller must stay alive as long as snapshots are built.
    if (!_world) _world = _container.TryResolve<Gameplay::World::MapController>();
    return _world;
}

TimeWarpContext TimeWarpContextProvider::BuildForCurrentLocation() {
    using Calculations::GameStatsCalculator;
    TimeWarpContext context;

    // Summed in 64 bits and capped before narrowing, so the total cannot overflow. A negative
    // capacity counts as 0: wagons of 10, -3 and 12 give 22 seats.
    int64_t seats = 0;
    for (const auto& [index, capacity] : _trainStats.Wagons()) seats += std::max(0, capacity);
    context.Train.Capacity = static_cast<int32_t>(std::min<int64_t>(seats, INT32_MAX));
    const float baseSpeed = _gameData.CurrentMapConfig().Train.Engine.BaseSpeed;
    context.Train.Speed = GameStatsCalculator::CalculateTrainSpeed(baseSpeed, _trainStats.SpeedLvl(), _trainStats.CapacityLvl());
    context.Train.IncomeMultiplier = GameStatsCalculator::CalculateIncomeMultiplier(_trainStats.IncomeLvl());

    auto* world = World();
    if (!world) return context;
    for (auto* station : world->GetAllStations()) {
        if (!station || !station->IsActive()) continue;
        StationSnapshot snapshot;
        // Numbers only the stations taken so far, so closed ones leave no gap: with the second of
        // three closed, the others get 0 and 1.
        snapshot.OrderIndex = static_cast<int32_t>(context.Stations.size());
        const auto produce = station->ResourcesProduce();
        snapshot.Resource = produce.Type;
        snapshot.ResourcePerPassenger = produce.Amount;
        snapshot.TicketPrice = station->TicketPriceOnStation();
        snapshot.BoardingTimePerPassenger = GetBoardingTimePerPassenger();
        snapshot.SpawnInterval = station->UnitSpawnDelay();
        snapshot.MaxSpawn = station->MaxSpawnUnitsOnStation();
        context.Stations.push_back(snapshot);
    }

    double length = 0.0;
    for (const auto& branch : world->AllBranches()) {
        if (!branch.IsActive) continue;
        const auto& stations = branch.Stations();
        // Rails that serve no open station would lengthen the train's cycle and lower the yield.
        if (std::none_of(stations.begin(), stations.end(), [](auto* s) { return s && s->IsActive(); })) continue;
        for (const auto* spline : branch.Paths())
            if (spline) length += spline->CalculateLength(0.0, 1.0);
    }
    context.TrackLength = static_cast<float>(length);
    return context;
}

}  // namespace Game::Runtime::Services::Economy
