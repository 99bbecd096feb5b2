/*
 * Adds the missing location, train and quest records for each configured map under its plain enum
 * name; existing records are left alone, so a second run over the same save adds nothing.
 */
#include "frame/migrations/MigrationWorker_Locations.h"

#include "frame/migrations/MigrationWorker_0.h"

namespace Game::Runtime::Services::SaveLoad::Migration {

void MigrationWorker_Locations::Migrate(const Data::Configs::MainConfig& config, Data::GameStateData& state) {
    if (!state.Locations) state.Locations.emplace();
    if (!state.TrainStats) state.TrainStats.emplace();
    if (!state.LocationQuests) state.LocationQuests.emplace();
    for (const auto& map : config.Level.Maps) {
        const std::string key = Engine::EnumName(map.LocationID);
        if (!state.Locations->contains(key)) state.Locations->TryAdd(key, MigrationWorker_0::NewLocation());
        if (!state.TrainStats->contains(key)) state.TrainStats->TryAdd(key, MigrationWorker_0::NewTrainStats(map));
        // A new location starts with one quest group under key 0. Both quest lists exist but are
        // empty, as opposed to absent.
        if (!state.LocationQuests->contains(key)) {
            Data::LocationQuestsData group;
            group.CompletedQuests.emplace();
            group.CurrentQuests.emplace();
            Engine::OrderedMap<int32_t, Data::LocationQuestsData> groups;
            groups[0] = std::move(group);
            state.LocationQuests->TryAdd(key, std::move(groups));
        }
    }
}

}  // namespace Game::Runtime::Services::SaveLoad::Migration
