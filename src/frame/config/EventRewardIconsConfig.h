#pragma once
// Leaderboard reward icons; filled in with the leaderboard records.
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct EventRewardIconsConfig {
    RAILTRIP_NO_FIELDS(EventRewardIconsConfig)
};

}  // namespace Game::Runtime::Data::Configs
