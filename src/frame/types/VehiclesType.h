#pragma once
// Flags of the vehicle families of a location; a spawned vehicle picks its look among the set ones.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

enum class VehiclesType : int32_t {
    NONE = 0,
    URBAN = 1,
    FIELD = 2,
    SNOW = 4,
    ASIAN = 8,
    MINECRAFT = 16,
    BACK_TO_SCHOOL = 32,
};
RAILTRIP_ENUM_NAMES(VehiclesType, NONE, URBAN, FIELD, SNOW, ASIAN, MINECRAFT, BACK_TO_SCHOOL)

constexpr VehiclesType operator|(VehiclesType a, VehiclesType b) {
    return static_cast<VehiclesType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr VehiclesType operator&(VehiclesType a, VehiclesType b) {
    return static_cast<VehiclesType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr bool HasFlag(VehiclesType mask, VehiclesType flag) {
    return flag != VehiclesType::NONE && (mask & flag) == flag;
}

}  // namespace Game::Runtime::Data
