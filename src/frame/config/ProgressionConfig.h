#pragma once
// The price of a timed build: what it costs and how long it takes.
#include "frame/config/ConfigRecord.h"
#include "frame/types/ResourceCost.h"

namespace Game::Runtime::Data::Configs {

struct ProgressionConfig {
    std::vector<ResourceCost> Cost;
    int32_t TimeSeconds = 0;

    bool operator==(const ProgressionConfig&) const = default;

    RAILTRIP_FIELDS(ProgressionConfig, Cost, TimeSeconds)
};

}  // namespace Game::Runtime::Data::Configs
