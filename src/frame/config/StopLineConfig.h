#pragma once
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

// How far from a stop line a stop still counts as accurate.
struct StopLineConfig {
    float BeforeLineOffset = 1.5f;
    float BehindLineOffset = 0.1f;

    RAILTRIP_FIELDS(StopLineConfig, BeforeLineOffset, BehindLineOffset)
};

}  // namespace Game::Runtime::Data::Configs
