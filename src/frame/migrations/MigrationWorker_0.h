#pragma once
// Builds the starting state; the location data of an older document is discarded.
#include "frame/migrations/IMigrationWorker.h"

namespace Game::Runtime::Services::SaveLoad::Migration {

class MigrationWorker_0 final : public IMigrationWorker {
public:
    void Migrate(const Data::Configs::MainConfig& config, Data::GameStateData& state) override;

    // The records a location starts with (also used for locations configured later).
    static Data::LocationData NewLocation();
    static Data::TrainStatsData NewTrainStats(const Data::Configs::LevelConfig::MapCollections& map);
};

}  // namespace Game::Runtime::Services::SaveLoad::Migration
