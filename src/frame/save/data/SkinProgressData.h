#pragma once
// Kept with the saved records, though no member of the document holds it.
#include "frame/save/data/SaveRecord.h"

namespace Game::Runtime::Data {

struct SkinProgressData {
    std::optional<OrderedMap<std::string, int32_t>> SkinAdsWatched;

    bool operator==(const SkinProgressData&) const = default;
    RAILTRIP_FIELDS(SkinProgressData, SkinAdsWatched)
};

}  // namespace Game::Runtime::Data
