/*
 * Saves one station: whether it is open, its delivered passengers, and its build task, nested by
 * value so it is never absent.
 */
#pragma once
#include "frame/save/data/ProgressionData.h"

namespace Game::Runtime::Data {

struct StationData {
    bool IsOpened = false;
    int32_t DeliveredPassengers = 0;
    ProgressionData Progression;

    bool operator==(const StationData&) const = default;
    RAILTRIP_FIELDS(StationData, IsOpened, DeliveredPassengers, Progression)
};

}  // namespace Game::Runtime::Data
