#pragma once
// The locations of the game; member names form the location keys of the save and the data.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

enum class LocationID : int32_t {
    Fake = -1,
    Green = 0,
    Desert = 1,
    Mountains = 2,
    Islands = 3,
    Europe = 4,
    USA = 5,
    Zen = 6,
    Minecraft = 7,
    Dreamland = 8,
    SouthAmerica = 9,
    BackToSchool = 10,
};
RAILTRIP_ENUM_NAMES(LocationID, Fake, Green, Desert, Mountains, Islands, Europe, USA, Zen, Minecraft, Dreamland,
                    SouthAmerica, BackToSchool)

// Number of real locations (Green .. BackToSchool).
inline constexpr int32_t LocationCount = 11;

}  // namespace Game::Runtime::Data
