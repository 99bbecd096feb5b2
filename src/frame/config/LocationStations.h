#pragma once
#include "frame/config/ConfigRecord.h"
#include "frame/types/StationID.h"

namespace Game::Runtime::Data::Configs {

// The stations of a balance variant, in branch order.
struct LocationStations {
    std::vector<StationID> StationId;

    RAILTRIP_FIELDS(LocationStations, StationId)
};

}  // namespace Game::Runtime::Data::Configs
