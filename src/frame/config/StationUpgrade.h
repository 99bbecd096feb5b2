#pragma once
// One level of a station.
#include "frame/config/ProgressionConfig.h"

namespace Game::Runtime::Data::Configs {

struct StationUpgrade {
    int32_t DeliveredPassangerCount = 0;  // to deliver at this level toward the next
    int32_t PassangerCount = 0;           // most passengers waiting at once
    int32_t TicketCost = 0;
    ProgressionConfig Require;                    // the build that brings the station to this level
    ResourceCost Produce{ResourceType::Coin, 0};  // per boarding passenger

    RAILTRIP_FIELDS(StationUpgrade, DeliveredPassangerCount, PassangerCount, TicketCost, Require, Produce)
};

}  // namespace Game::Runtime::Data::Configs
