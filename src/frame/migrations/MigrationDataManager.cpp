/*
 * Brings the saved state up to date: the version chain runs first, then the location check, then
 * the bounds check. The chain has to come first because worker 0 replaces the location records,
 * and would discard any added before it. All steps change the one state object obtained from the
 * repository by reference.
 */
#include "frame/migrations/MigrationDataManager.h"

#include "frame/constants/GameConstants.h"
#include "frame/migrations/MigrationWorker_0.h"
#include "frame/migrations/MigrationWorker_001.h"
#include "frame/migrations/MigrationWorker_002.h"
#include "frame/migrations/MigrationWorker_003.h"
#include "frame/migrations/MigrationWorker_004.h"
#include "frame/migrations/MigrationWorker_005.h"
#include "frame/migrations/MigrationWorker_006.h"
#include "frame/migrations/MigrationWorker_Locations.h"
#include "frame/migrations/SavedStateBounds.h"

#include <fmt/format.h>

namespace Game::Runtime::Services::SaveLoad::Migration {

using Data::GameConstants;

MigrationDataManager::MigrationDataManager(Repository& repository, const Data::Configs::MainConfig& mainConfig)
    : _repository(repository), _mainConfig(mainConfig),
      _migrationWorkerLocations(std::make_unique<MigrationWorker_Locations>()) {
    // A worker's position must equal the version it produces, so a new one goes at the end,
    // together with a higher GAME_VERSION.
    _workers.push_back(std::make_unique<MigrationWorker_0>());
    _workers.push_back(std::make_unique<MigrationWorker_001>());
    _workers.push_back(std::make_unique<MigrationWorker_002>());
    _workers.push_back(std::make_unique<MigrationWorker_003>());
    _workers.push_back(std::make_unique<MigrationWorker_004>());
    _workers.push_back(std::make_unique<MigrationWorker_005>());
    _workers.push_back(std::make_unique<MigrationWorker_006>());
}

void MigrationDataManager::TryMigrationData() {
    auto& state = GetCurrentGameState();
    CheckAllLocations(state);
    if (state.Version < GameConstants::GAME_VERSION) MigrationExecute(state);
    if (const int32_t changed = SavedStateBounds::Apply(_mainConfig, state); changed > 0)
        _repository.KeepOriginal(fmt::format("{} saved value(s) were out of range and were brought into it", changed));
}

// Not a plain getter: it runs the outstanding part of the chain before it returns.
Data::GameStateData& MigrationDataManager::GetCurrentGameState() {
    auto& state = _repository.Get();
    // Version 0 is no saved state (or one of the oldest kind): the whole chain runs from worker 0.
    if (state.Version <= 0) {
        // A stored document without a version the chain knows is a game worker 0 will replace.
        if (_repository.HasLoadedDocument())
            _repository.KeepOriginal(fmt::format("the saved game has version {}, which no migration knows; a new game "
                                                 "starts",
                                                 state.Version));
        // Uses -1 rather than 0, since a worker runs only when its position is greater than the
        // version, and worker 0 sits at position 0. Set after the message, which names the stored
        // version.
        state.Version = -1;
    }
    return MigrationExecute(state);
}

Data::GameStateData& MigrationDataManager::MigrationExecute(Data::GameStateData& state) {
    for (size_t position = 0; position < _workers.size(); ++position) {
        // Compared as signed numbers: -1 turned into size_t would be huge and worker 0 would be
        // skipped. A state at version 3 passes positions 0 to 3 and runs workers 4, 5 and 6.
        if (static_cast<int64_t>(position) > state.Version) _workers[position]->Migrate(_mainConfig, state);
        if (state.Version >= GameConstants::GAME_VERSION) break;
    }
    return state;
}

void MigrationDataManager::CheckAllLocations(Data::GameStateData& state) {
    _migrationWorkerLocations->Migrate(_mainConfig, state);
}

}  // namespace Game::Runtime::Services::SaveLoad::Migration
