#pragma once
#include "frame/config/StationUpgrade.h"

namespace Game::Runtime::Data::Configs {

// The levels of one station: row k is level k + 1.
struct UpgradeStationConfig {
    std::vector<StationUpgrade> Upgrades;

    RAILTRIP_FIELDS(UpgradeStationConfig, Upgrades)
};

}  // namespace Game::Runtime::Data::Configs
