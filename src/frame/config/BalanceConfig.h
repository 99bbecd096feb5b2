#pragma once
// One balance variant of a location: its stations with their levels, its main quests and the
// prices of its line openings.
#include "frame/config/GameQuestConfig.h"
#include "frame/config/LocationStations.h"
#include "frame/config/ProgressionConfig.h"
#include "frame/config/UpgradeStationConfig.h"

namespace Game::Runtime::Data::Configs {

struct BalanceConfig {
    LocationStations StationsConfig;
    std::vector<UpgradeStationConfig> Stations;  // entry i belongs to StationsConfig.StationId[i]
    GameQuestConfig Quest;
    std::vector<ProgressionConfig> LineRequire;  // lines B.. in order, the last one also prices the exit

    // Data preparation: rebuilds LineRequire from the branch-opening quests of Quest.Main, in
    // quest order. Nothing in the running game calls it.
    void CopyLineValues();

    RAILTRIP_FIELDS(BalanceConfig, StationsConfig, Stations, Quest, LineRequire)
};

}  // namespace Game::Runtime::Data::Configs
