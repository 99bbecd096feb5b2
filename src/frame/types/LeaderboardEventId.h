#pragma once
// The kinds of leaderboard event.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

enum class LeaderboardEventId : int32_t { FirstToTheStation = 0, TicketRush = 1 };
RAILTRIP_ENUM_NAMES(LeaderboardEventId, FirstToTheStation, TicketRush)

}  // namespace Game::Runtime::Data
