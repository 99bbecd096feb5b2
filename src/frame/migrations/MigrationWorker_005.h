#pragma once
// Moves coins out of the resources, turns no-ads purchases into features and marks the one-time
// free uses of players past the tutorial as taken.
#include "frame/migrations/IMigrationWorker.h"

namespace Game::Runtime::Services::SaveLoad::Migration {

class MigrationWorker_005 final : public IMigrationWorker {
public:
    void Migrate(const Data::Configs::MainConfig& config, Data::GameStateData& state) override;
};

}  // namespace Game::Runtime::Services::SaveLoad::Migration
