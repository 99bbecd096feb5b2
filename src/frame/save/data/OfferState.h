/*
 * Holds the saved rotation state of a store offer; a fresh record starts at index 0 and time 0.
 */
#pragma once
#include "frame/save/data/SaveRecord.h"

namespace Game::Runtime::Data {

struct OfferState {
    int32_t CurrentIndex = 0;  // the variant on sale
    int64_t StartTime = 0;

    bool operator==(const OfferState&) const = default;
    RAILTRIP_FIELDS(OfferState, CurrentIndex, StartTime)
};

}  // namespace Game::Runtime::Data
