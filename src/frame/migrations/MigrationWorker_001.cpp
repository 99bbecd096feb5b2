/*
 * Changes no game data: it logs its run and raises the version to 1 for worker 2.
 */
#include "frame/migrations/MigrationWorker_001.h"

#include "platform/core/Log.h"

namespace Game::Runtime::Services::SaveLoad::Migration {

void MigrationWorker_001::Migrate(const Data::Configs::MainConfig&, Data::GameStateData& state) {
    Engine::Log::Warning("Migrate001");
    state.Version = 1;
}

}  // namespace Game::Runtime::Services::SaveLoad::Migration
