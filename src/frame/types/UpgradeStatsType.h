/*
 * Numbers the upgradable stats; Fuel is 3 and Wagon 4, whereas TrainStatsData lists the wagon
 * level before the fuel level.
 */
#pragma once
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

enum class UpgradeStatsType : int32_t { Speed = 0, Income = 1, Capacity = 2, Fuel = 3, Wagon = 4 };
RAILTRIP_ENUM_NAMES(UpgradeStatsType, Speed, Income, Capacity, Fuel, Wagon)

}  // namespace Game::Runtime::Data
