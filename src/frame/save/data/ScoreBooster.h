/*
 * Saves two 64-bit times of the score booster, its end and its last claim; both start at 0.
 */
#pragma once
#include "frame/save/data/SaveRecord.h"

namespace Game::Runtime::Data {

struct ScoreBooster {
    int64_t ScoreBoosterEndTime = 0;
    int64_t ScoreBoosterLastClaimTime = 0;

    bool operator==(const ScoreBooster&) const = default;
    RAILTRIP_FIELDS(ScoreBooster, ScoreBoosterEndTime, ScoreBoosterLastClaimTime)
};

}  // namespace Game::Runtime::Data
