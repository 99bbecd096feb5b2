#pragma once
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Gameplay::Units {

enum class UnitType : int32_t { Green = 0, Red = 1, Blue = 2 };
RAILTRIP_ENUM_NAMES(UnitType, Green, Red, Blue)

class UnitExtensions {
public:
    // One of the looks, uniformly.
    static UnitType GetRandomType();
};

}  // namespace Game::Runtime::Gameplay::Units
