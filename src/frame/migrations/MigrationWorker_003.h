#pragma once
// Resets quest progress to the per-location layout; anyone past a tutorial step counts as past
// the whole main tutorial.
#include "frame/migrations/IMigrationWorker.h"

#include <array>
#include <string_view>

namespace Game::Runtime::Services::SaveLoad::Migration {

class MigrationWorker_003 final : public IMigrationWorker {
public:
    // Class names of the main tutorial's steps, in order.
    static constexpr std::array<std::string_view, 6> MainTutorialSteps = {
        "ShowControlTrainStep", "StopTrainAtFirstStationStep", "BoardingPassengersStep",
        "TrainUseUpgradeStationStep", "PlayerSelectPathOnCrossroadsStep", "ShowLocationMenuWindowStep"};

    void Migrate(const Data::Configs::MainConfig& config, Data::GameStateData& state) override;
};

}  // namespace Game::Runtime::Services::SaveLoad::Migration
