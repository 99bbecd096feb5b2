#pragma once
#include "frame/save/data/SaveRecord.h"

namespace Game::Runtime::Data {

struct TimeWarpData {
    std::optional<OrderedMap<int32_t, int32_t>> Warps;  // warp minutes -> number held

    bool operator==(const TimeWarpData&) const = default;
    RAILTRIP_FIELDS(TimeWarpData, Warps)
};

}  // namespace Game::Runtime::Data
