#pragma once
// A timed build task of a station.
#include "frame/save/data/SaveRecord.h"

namespace Game::Runtime::Data {

struct ProgressionData {
    int32_t Level = 0;
    int64_t StartTime = 0;  // Unix seconds; 0 while no task runs

    bool operator==(const ProgressionData&) const = default;
    RAILTRIP_FIELDS(ProgressionData, Level, StartTime)
};

}  // namespace Game::Runtime::Data
