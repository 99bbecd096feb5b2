#pragma once
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct StationPlatformsConfig {
    std::vector<PrefabRef> PlatformPrefabs;  // one per station level, the last one for every level above

    // The template shown at a station level (0 and 1 both show the first); empty without templates.
    const PrefabRef* PlatformForLevel(int32_t level) const {
        if (PlatformPrefabs.empty()) return nullptr;
        const int32_t last = static_cast<int32_t>(PlatformPrefabs.size()) - 1;
        const int32_t index = level - 1 < 0 ? 0 : (level - 1 > last ? last : level - 1);
        return &PlatformPrefabs[static_cast<size_t>(index)];
    }

    RAILTRIP_FIELDS(StationPlatformsConfig, PlatformPrefabs)
};

}  // namespace Game::Runtime::Data::Configs
