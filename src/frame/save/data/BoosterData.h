/*
 * One saved booster; the state keeps these in a plain vector, so two entries may share a type.
 */
#pragma once
#include "frame/save/data/SaveRecord.h"
#include "frame/types/BoosterType.h"

namespace Game::Runtime::Data {

struct BoosterData {
    Data::BoosterType BoosterType = Data::BoosterType::SpeedMultiplier;
    int64_t BoosterEndTime = 0;

    bool operator==(const BoosterData&) const = default;
    RAILTRIP_FIELDS(BoosterData, BoosterType, BoosterEndTime)
};

}  // namespace Game::Runtime::Data
