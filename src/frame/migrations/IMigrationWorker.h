#pragma once
// One step of the saved-state chain: turns a document of the previous version into its own and
// ends by setting Version to its number.
#include "frame/config/MainConfig.h"
#include "frame/save/data/GameStateData.h"

namespace Game::Runtime::Services::SaveLoad::Migration {

class IMigrationWorker {
public:
    virtual ~IMigrationWorker() = default;
    virtual void Migrate(const Data::Configs::MainConfig& config, Data::GameStateData& state) = 0;
};

}  // namespace Game::Runtime::Services::SaveLoad::Migration
