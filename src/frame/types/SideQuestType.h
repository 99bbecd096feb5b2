#pragma once
// The three kinds of side quest (orders): bring passengers, fetch a wagon, fetch a wagon to an
// event at a station.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

enum class SideQuestType : int32_t { DeliveryPassengers = 0, DeliveryWagon = 1, EventQuest = 2 };
RAILTRIP_ENUM_NAMES(SideQuestType, DeliveryPassengers, DeliveryWagon, EventQuest)

}  // namespace Game::Runtime::Data
