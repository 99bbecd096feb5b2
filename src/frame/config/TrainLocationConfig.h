#pragma once
#include "frame/config/ConfigRecord.h"
#include "frame/types/SplineDirection.h"

namespace Game::Runtime::Data::Configs {

// Where the train starts on a new visit of a location.
struct TrainLocationConfig {
    SplineDirection StartLocationDirection = SplineDirection::None;  // the data gives Forward or Backward
    float StartSplinePercent = 0.25f;                                // on the first spline of line A
    int32_t DefaultTrainID = 0;

    RAILTRIP_FIELDS(TrainLocationConfig, StartLocationDirection, StartSplinePercent, DefaultTrainID)
};

}  // namespace Game::Runtime::Data::Configs
