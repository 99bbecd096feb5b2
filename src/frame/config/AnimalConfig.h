/*
 * Tuning for animals: two time ranges and a speed, each with a default that a newly made record
 * starts from.
 */
#pragma once
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct AnimalConfig {
    RangeFloatValue WaitTimeRange{5.0f, 10.0f};
    RangeFloatValue MoveTimeRange{20.0f, 30.0f};
    float Speed = 0.8f;

    // A field added to the record must be named here too, or reading reports it in the data as
    // unknown.
    RAILTRIP_FIELDS(AnimalConfig, WaitTimeRange, MoveTimeRange, Speed)
};

}  // namespace Game::Runtime::Data::Configs
