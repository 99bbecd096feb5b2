/*
 * Finds the icon name of a resource pack by its tier.
 */
#include "frame/config/EventRewardIconsConfig.h"

#include "platform/core/Log.h"

namespace Game::Runtime::Data::Configs {

SpriteRef EventRewardIconsConfig::Pack(ResourcePackTier tier) const {
    // The first entry with the tier wins, even if its icon name is empty; the warning is only for
    // a tier with no entry.
    for (const auto& pack : _packs)
        if (pack.Tier == tier) return pack.Icon;
    Engine::Log::Warning("No pack icon for {}", Engine::EnumName(tier));
    return {};
}

}  // namespace Game::Runtime::Data::Configs
