#pragma once
// Gives every configured location its records, so locations added after the player's last save
// are there on the next load. Leaves Version alone.
#include "frame/migrations/IMigrationWorker.h"

namespace Game::Runtime::Services::SaveLoad::Migration {

class MigrationWorker_Locations final : public IMigrationWorker {
public:
    void Migrate(const Data::Configs::MainConfig& config, Data::GameStateData& state) override;
};

}  // namespace Game::Runtime::Services::SaveLoad::Migration
