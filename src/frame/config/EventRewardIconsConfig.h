#pragma once
// Icons of the leaderboard rewards: the resource packs, the profit multipliers and the coins.
#include "frame/config/ConfigRecord.h"
#include "frame/config/EventReward.h"

namespace Game::Runtime::Data::Configs {

struct EventRewardIconsConfig {
    struct PackIcon {
        ResourcePackTier Tier = ResourcePackTier::Pack1;
        SpriteRef Icon;
        RAILTRIP_FIELDS(PackIcon, Tier, Icon)
    };

    std::vector<PackIcon> _packs;
    SpriteRef _multiplierX2;
    SpriteRef _multiplierX3;
    SpriteRef _milestoneGold;

    // Empty, with a warning, when no entry has the tier.
    SpriteRef Pack(ResourcePackTier tier) const;
    const SpriteRef& Multiplier(MultiplierRewardType type) const {
        return type == MultiplierRewardType::X3 ? _multiplierX3 : _multiplierX2;
    }
    const SpriteRef& MilestoneGold() const { return _milestoneGold; }

    RAILTRIP_FIELDS(EventRewardIconsConfig, _packs, _multiplierX2, _multiplierX3, _milestoneGold)
};

}  // namespace Game::Runtime::Data::Configs
