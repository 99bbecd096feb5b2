#pragma once
// The ground marking of a quest-wagon area: also the look a quest zone gives a pickup area on it.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

enum class QuestWagonAreaViewType : int32_t { Generic = 0, Barge = 1, Minecraft = 2 };
RAILTRIP_ENUM_NAMES(QuestWagonAreaViewType, Generic, Barge, Minecraft)

}  // namespace Game::Runtime::Data
