/*
 * Draws a random look: three names give 0, 1 or 2, which needs enum values without gaps.
 */
#include "stations/units/UnitType.h"

#include "platform/core/Random.h"

namespace Game::Runtime::Gameplay::Units {

UnitType UnitExtensions::GetRandomType() {
    const auto count = static_cast<int32_t>(EnumTable(UnitType{}).size());
    return static_cast<UnitType>(Engine::Random::Range(0, count));
}

}  // namespace Game::Runtime::Gameplay::Units
