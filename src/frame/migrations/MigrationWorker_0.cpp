/*
 * Builds the records of a new game: one location and one train entry per configured map, both
 * under the same key. The two static builders do not touch the state, so they can also make the
 * records of a single location. The version ends at 0, which lets worker 1 run next.
 */
#include "frame/migrations/MigrationWorker_0.h"

#include "platform/core/Log.h"

namespace Game::Runtime::Services::SaveLoad::Migration {

using Data::LocationID;
using Engine::Log;

Data::LocationData MigrationWorker_0::NewLocation() {
    Data::LocationData location;
    location.Stations.emplace();
    return location;
}

Data::TrainStatsData MigrationWorker_0::NewTrainStats(const Data::Configs::LevelConfig::MapCollections& map) {
    Data::TrainStatsData train;
    train.FuelAmount = 1.0f;
    train.SpeedLevel = 1;
    train.IncomeLevel = 1;
    train.CapacityLevel = 1;
    train.FuelLevel = 1;
    train.LocationSplineProgress = map.TrainLocation.StartSplinePercent;
    train.LocationTrainDirection = static_cast<int32_t>(map.TrainLocation.StartLocationDirection);
    return train;
}

void MigrationWorker_0::Migrate(const Data::Configs::MainConfig& config, Data::GameStateData& state) {
    Log::Warning("Migrate");
    state.CurrentLocation = Engine::EnumName(LocationID::Green);
    // Emplacing throws away whatever was stored, so nothing of an older document survives in these
    // two maps.
    auto& locations = state.Locations.emplace();
    auto& trains = state.TrainStats.emplace();
    for (const auto& map : config.Level.Maps) {
        const std::string key = Engine::EnumName(map.LocationID);
        // A location listed twice would stop every start of the game; the first entry wins.
        if (!locations.TryAdd(key, NewLocation())) {
            Log::Error("[Migration] Location {0} is configured twice; its second entry is ignored", key);
            continue;
        }
        trains.TryAdd(key, NewTrainStats(map));
    }
    // Present but empty, which worker 3 reads as a tutorial not yet begun.
    state.CompletedTutorials.emplace();
    state.Version = 0;
}

}  // namespace Game::Runtime::Services::SaveLoad::Migration
