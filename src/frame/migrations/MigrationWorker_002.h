#pragma once
// Turns delivered passengers into location levels and stars.
#include "frame/migrations/IMigrationWorker.h"

namespace Game::Runtime::Services::SaveLoad::Migration {

class MigrationWorker_002 final : public IMigrationWorker {
public:
    void Migrate(const Data::Configs::MainConfig& config, Data::GameStateData& state) override;
};

}  // namespace Game::Runtime::Services::SaveLoad::Migration
