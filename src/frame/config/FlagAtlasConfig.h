#pragma once
// Country flag sprites of the leaderboard, indexed by country code value.
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct FlagAtlasConfig {
    std::vector<SpriteRef> _flags;
    SpriteRef _defaultFlag;

    // The default flag for a code outside the table or an empty slot.
    const SpriteRef& GetFlag(int32_t code) const {
        if (code < 0 || code >= static_cast<int32_t>(_flags.size()) || _flags[static_cast<size_t>(code)].empty())
            return _defaultFlag;
        return _flags[static_cast<size_t>(code)];
    }

    RAILTRIP_FIELDS(FlagAtlasConfig, _flags, _defaultFlag)
};

}  // namespace Game::Runtime::Data::Configs
