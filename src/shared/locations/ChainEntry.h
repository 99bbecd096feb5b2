#pragma once
// One instance of the endless chain of locations.
#include "frame/types/LocationID.h"

#include <cstdint>
#include <string>

namespace Game::Runtime::Gameplay::Locations {

struct ChainEntry {
    Data::LocationID BaseId = Data::LocationID::Green;
    int32_t Cycle = 0;
    int32_t Slot = 0;
    int32_t Abs = 0;  // slot + cycle x map count
    std::string Key;

    bool operator==(const ChainEntry&) const = default;
};

}  // namespace Game::Runtime::Gameplay::Locations
