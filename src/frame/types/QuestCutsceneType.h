#pragma once
// The incidents an event quest stages at its stations.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

enum class QuestCutsceneType : int32_t { Fire = 0, Electrical = 1, Thief = 2, PassengerInjury = 3, Crane = 4 };
RAILTRIP_ENUM_NAMES(QuestCutsceneType, Fire, Electrical, Thief, PassengerInjury, Crane)

}  // namespace Game::Runtime::Data
