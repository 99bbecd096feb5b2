#pragma once
// Kept with the saved records, though no member of the document holds it.
#include "frame/save/data/SaveRecord.h"

namespace Game::Runtime::Data {

struct ConductorData {
    int32_t ConductorCount = 0;
    int32_t ConductorUpgradeLevel = 1;

    bool operator==(const ConductorData&) const = default;
    RAILTRIP_FIELDS(ConductorData, ConductorCount, ConductorUpgradeLevel)
};

}  // namespace Game::Runtime::Data
