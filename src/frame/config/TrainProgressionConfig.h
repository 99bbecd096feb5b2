#pragma once
// Old star thresholds of a location, read only when an old save is migrated.
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct TrainProgressionConfig {
    struct LevelUp {
        int32_t StarsThreshold = 100;

        RAILTRIP_FIELDS(LevelUp, StarsThreshold)
    };

    std::vector<LevelUp> LevelUps;

    RAILTRIP_FIELDS(TrainProgressionConfig, LevelUps)
};

}  // namespace Game::Runtime::Data::Configs
