/*
 * Gives each effect a written-out number and registers its name; a new effect needs an entry in
 * both the enum and the name list.
 */
#pragma once
// Particle effects that the factories spawn.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

enum class VFXType : int32_t {
    Explosion = 0,
    Money = 1,
    BuyStation = 2,
    ConstructionCompleted = 3,
    ConstructionSpawn = 4,
    ConductorUp = 5
};
RAILTRIP_ENUM_NAMES(VFXType, Explosion, Money, BuyStation, ConstructionCompleted, ConstructionSpawn, ConductorUp)

}  // namespace Game::Runtime::Data
