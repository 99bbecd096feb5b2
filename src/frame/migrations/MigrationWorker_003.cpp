/*
 * Starts quest progress afresh and settles the main tutorial as either untouched or fully done.
 */
#include "frame/migrations/MigrationWorker_003.h"

#include "platform/core/Log.h"

namespace Game::Runtime::Services::SaveLoad::Migration {

void MigrationWorker_003::Migrate(const Data::Configs::MainConfig& config, Data::GameStateData& state) {
    Engine::Log::Warning("Migrate003");
    // Keys follow the enum's numbering from 0, not each map's LocationID.
    auto& quests = state.LocationQuests.emplace();
    for (size_t k = 0; k < config.Level.Maps.size(); ++k)
        quests.TryAdd(Engine::EnumName(static_cast<Data::LocationID>(k)), {});

    if (!state.CompletedTutorials || state.CompletedTutorials->empty()) {
        state.CompletedTutorials.emplace();
    } else {
        // Replaces the whole set, so one finished step becomes these six and any other stored name
        // is dropped.
        state.CompletedTutorials.emplace(MainTutorialSteps.begin(), MainTutorialSteps.end());
    }
    state.Version = 3;
}

}  // namespace Game::Runtime::Services::SaveLoad::Migration
