#pragma once
// Brings the shared state to the current version through the chain of workers, then makes sure
// every configured location has its records. A state without a version runs the whole chain,
// which builds a new game.
#include "frame/migrations/IMigrationWorker.h"
#include "frame/save/Repository.h"

#include <memory>
#include <vector>

namespace Game::Runtime::Services::SaveLoad::Migration {

class MigrationDataManager {
public:
    MigrationDataManager(Repository& repository, const Data::Configs::MainConfig& mainConfig);

    void TryMigrationData();
    Data::GameStateData& GetCurrentGameState();
    Data::GameStateData& MigrationExecute(Data::GameStateData& state);
    void CheckAllLocations(Data::GameStateData& state);

private:
    Repository& _repository;
    const Data::Configs::MainConfig& _mainConfig;
    std::vector<std::unique_ptr<IMigrationWorker>> _workers;  // position i turns version i - 1 into i
    std::unique_ptr<IMigrationWorker> _migrationWorkerLocations;
};

}  // namespace Game::Runtime::Services::SaveLoad::Migration
