/*
 * Holds the train numbers as one flat record, apart from the passenger ranges, which are nested in
 * a record of their own and so form a separate object in the data.
 */
#pragma once
// Capacities and passenger re-destination shared by every train.
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct BaseTrainStatsConfig {
    struct PassengerRecalculatePrm {
        RangeFloatValue NextStationPercentRange{0.5f, 0.8f};
        RangeFloatValue TwoStationCrossingPercentRange{0.55f, 0.6f};
        // A range like the two above, although its name ends in Value.
        RangeFloatValue ThreeStationCrossingPercentValue{0.55f, 0.6f};

        RAILTRIP_FIELDS(PassengerRecalculatePrm, NextStationPercentRange, TwoStationCrossingPercentRange,
                        ThreeStationCrossingPercentValue)
    };

    int32_t StartCapacity = 5;
    int32_t NextWagonAddCapacity = 2;
    float SaveTrainStateDelay = 1.0f;
    float MinDistanceToNearStation = 20.0f;
    PassengerRecalculatePrm PassengerRecalculateDestinationPrm;

    RAILTRIP_FIELDS(BaseTrainStatsConfig, StartCapacity, NextWagonAddCapacity, SaveTrainStateDelay,
                    MinDistanceToNearStation, PassengerRecalculateDestinationPrm)
};

}  // namespace Game::Runtime::Data::Configs
