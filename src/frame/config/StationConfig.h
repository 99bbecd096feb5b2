#pragma once
// Tuning shared by the stations that hold it.
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct StationConfig {
    struct StationNavigationConfig {
        LayerMask PlatformLayerMask = 0;

        RAILTRIP_FIELDS(StationNavigationConfig, PlatformLayerMask)
    };

    // The waiting-time income multiplier.
    struct TimeConfig {
        int32_t WaitTrainSecondsThreshold = 60;
        float TimeStep = 0.1f;  // minutes of further waiting per 0.1 of multiplier
        float MaxMultiplicatorValue = 5.0f;

        RAILTRIP_FIELDS(TimeConfig, WaitTrainSecondsThreshold, TimeStep, MaxMultiplicatorValue)
    };

    float SpawnDelay = 5.0f;
    RangeIntValue StartRandomCount{2, 6};  // Max excluded
    float MinDistanceToWagon = 10.0f;
    StationNavigationConfig Navigation;
    TimeConfig TimeIncome;

    RAILTRIP_FIELDS(StationConfig, SpawnDelay, StartRandomCount, MinDistanceToWagon, Navigation, TimeIncome)
};

}  // namespace Game::Runtime::Data::Configs
