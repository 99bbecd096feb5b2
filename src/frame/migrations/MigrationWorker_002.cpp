/*
 * Gives each location record the level and stars that its delivered passengers reach under the
 * paired map's thresholds; records beyond the last map stay as they are.
 */
#include "frame/migrations/MigrationWorker_002.h"

#include "platform/core/Log.h"

namespace Game::Runtime::Services::SaveLoad::Migration {

void MigrationWorker_002::Migrate(const Data::Configs::MainConfig& config, Data::GameStateData& state) {
    Engine::Log::Warning("Migrate002");
    if (state.Locations) {
        const auto& maps = config.Level.Maps;
        size_t position = 0;
        // The n-th location record goes with the n-th configured map, as the old game paired them.
        for (auto& [key, location] : *state.Locations) {
            if (position >= maps.size()) break;
            const auto& levelUps = maps[position++].Progression.LevelUps;
            // Row 0 is skipped and the last row reached wins: with thresholds 0, 100 and 250, a
            // count of 150 gives level 1 and 100 stars.
            for (size_t n = 1; n < levelUps.size(); ++n) {
                if (location.DeliveredPassengers >= levelUps[n].StarsThreshold) {
                    location.LocationLevel = static_cast<int32_t>(n);
                    location.Stars = levelUps[n].StarsThreshold;
                }
            }
        }
    }
    state.Version = 2;
}

}  // namespace Game::Runtime::Services::SaveLoad::Migration
