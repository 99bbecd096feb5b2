#pragma once
// Progress points of the current location: where its branch-opening quests sit in the main
// quest list and how many quests of that list are done.
#include "frame/config/ConfigRecord.h"
#include "frame/types/LocationID.h"

#include <cstdint>
#include <vector>

namespace Game::Runtime::Gameplay::Locations {

struct LocationProgressData {
    std::vector<int32_t> Points;  // 1-based positions of the UnlockBranch quests
    int32_t Completed = 0;
    Data::Configs::SpriteRef NextLocationIcon;
    Data::LocationID NextLocationID = Data::LocationID::Green;  // whose picture NextLocationIcon names
    int32_t StartLevel = 0;

    bool operator==(const LocationProgressData&) const = default;
};

}  // namespace Game::Runtime::Gameplay::Locations
