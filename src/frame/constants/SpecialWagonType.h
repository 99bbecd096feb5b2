#pragma once
// The kinds of special wagon the train can pull: quest cargo and emergency wagons, and the
// capacity booster's passenger wagon.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

enum class SpecialWagonType : int32_t {
    Platform = 0,
    Ambulance = 1,
    Fire = 2,
    Police = 3,
    Crane = 4,
    RainbowPassengers = 5,
};
RAILTRIP_ENUM_NAMES(SpecialWagonType, Platform, Ambulance, Fire, Police, Crane, RainbowPassengers)

}  // namespace Game::Runtime::Data
