#pragma once
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct SaveDataSchedulerConfig {
    float SaveDelay = 5.0f;  // seconds between two unforced saves

    RAILTRIP_FIELDS(SaveDataSchedulerConfig, SaveDelay)
};

}  // namespace Game::Runtime::Data::Configs
