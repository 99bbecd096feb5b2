#pragma once
// The ordered cycle of leaderboard events; filled in with the leaderboard records.
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct LeaderboardEventCycleConfig {
    RAILTRIP_NO_FIELDS(LeaderboardEventCycleConfig)
};

}  // namespace Game::Runtime::Data::Configs
