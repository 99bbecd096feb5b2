/*
 * Saved progress of the daily gems; the state holds it as an optional, so absent differs from
 * zeros.
 */
#pragma once
#include "frame/save/data/SaveRecord.h"

namespace Game::Runtime::Data {

struct DailyGemsData {
    int64_t FreeClaimTime = 0;
    int32_t AdsClaimed = 0;

    bool operator==(const DailyGemsData&) const = default;
    RAILTRIP_FIELDS(DailyGemsData, FreeClaimTime, AdsClaimed)
};

}  // namespace Game::Runtime::Data
