#pragma once
// What the icon over a quest actor's head says.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Gameplay::Units {

enum class ActorStatusType : int32_t { None = 0, Thief = 1, Injury = 2, Smile = 3 };
RAILTRIP_ENUM_NAMES(ActorStatusType, None, Thief, Injury, Smile)

}  // namespace Game::Runtime::Gameplay::Units
