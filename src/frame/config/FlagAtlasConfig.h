#pragma once
// Country flag sprites of the leaderboard; filled in with the leaderboard records.
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct FlagAtlasConfig {
    RAILTRIP_NO_FIELDS(FlagAtlasConfig)
};

}  // namespace Game::Runtime::Data::Configs
