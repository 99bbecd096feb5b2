#pragma once
// Settings of the designer-side import of station rows into a balance. The import itself is a
// content tool; the game only carries the settings.
#include "frame/config/BalanceConfig.h"

namespace Game::Runtime::Data::Configs {

struct StationConfigImporter {
    BalanceConfig _balanceConfig;
    bool _useAirportFirst = true;
    int32_t ResourceStationsOffset = 20;

    const std::vector<UpgradeStationConfig>& StationConfigs() const { return _balanceConfig.Stations; }

    RAILTRIP_FIELDS(StationConfigImporter, _balanceConfig, _useAirportFirst, ResourceStationsOffset)
};

}  // namespace Game::Runtime::Data::Configs
