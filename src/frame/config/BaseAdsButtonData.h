#pragma once
// One ad button of the HUD rotation: a coin bonus, a timed booster (with its type) or a nitro refill.
#include "frame/config/ConfigRecord.h"
#include "frame/types/BoosterType.h"

namespace Game::Runtime::Data::Configs {

enum class AdsRewardType : int32_t { SoftCurrency = 0, Booster = 1, Nitro = 2 };
RAILTRIP_ENUM_NAMES(AdsRewardType, SoftCurrency, Booster, Nitro)

struct BaseAdsButtonData {
    bool Cumulative = false;
    SpriteRef Icon;
    bool IsActive = false;
    std::string Title = "x2";
    std::string Description = "x2";
    std::string Explanation;
    std::string Placement;
    AdsRewardType RewardType = AdsRewardType::SoftCurrency;
    BoosterType Type = BoosterType::SpeedMultiplier;  // the booster of a booster button

    // A booster button of `booster`.
    bool IsBoosterItem(BoosterType booster) const { return RewardType == AdsRewardType::Booster && Type == booster; }

    RAILTRIP_FIELDS(BaseAdsButtonData, Cumulative, Icon, IsActive, Title, Description, Explanation, Placement,
                    RewardType, Type)
};

}  // namespace Game::Runtime::Data::Configs
