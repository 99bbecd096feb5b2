#pragma once
// Merges every quest group of a location into group 0 and renames the old hospital quest.
#include "frame/migrations/IMigrationWorker.h"

#include <string_view>

namespace Game::Runtime::Services::SaveLoad::Migration {

class MigrationWorker_004 final : public IMigrationWorker {
public:
    static constexpr std::string_view HOSPITAL_QUEST_OLD_NAME = "5_DeliveryPassengerToStation_Hospital_10";
    static constexpr std::string_view HOSPITAL_QUEST_NEW_NAME = "5_DeliveryPassengerToStation_Hospital_5";

    void Migrate(const Data::Configs::MainConfig& config, Data::GameStateData& state) override;

private:
    static void ReportBuildings(const Data::Configs::MainConfig& config, const Data::GameStateData& state);
    static void MergeQuests(Data::GameStateData& state);
};

}  // namespace Game::Runtime::Services::SaveLoad::Migration
