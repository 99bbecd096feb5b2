#pragma once
// One location instance.
#include "frame/save/data/StationData.h"

namespace Game::Runtime::Data {

struct LocationData {
    int32_t DeliveredPassengers = 0;
    int32_t Stars = 0;
    std::optional<OrderedMap<std::string, StationData>> Stations;  // keyed by StationID name
    int32_t LocationLevel = 0;  // 0 never entered; max + 1 finished
    // 64-bit, so that a stamp past 2038 does not wrap.
    int64_t LastTime = 0;

    bool operator==(const LocationData&) const = default;
    RAILTRIP_FIELDS(LocationData, DeliveredPassengers, Stars, Stations, LocationLevel, LastTime)
};

}  // namespace Game::Runtime::Data
