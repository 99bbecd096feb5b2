#pragma once
// Equips the skin tied to the current location, if one is.
#include "frame/migrations/IMigrationWorker.h"

namespace Game::Runtime::Services::SaveLoad::Migration {

class MigrationWorker_006 final : public IMigrationWorker {
public:
    void Migrate(const Data::Configs::MainConfig& config, Data::GameStateData& state) override;
};

}  // namespace Game::Runtime::Services::SaveLoad::Migration
