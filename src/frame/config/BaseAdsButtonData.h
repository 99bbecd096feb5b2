#pragma once
// One ad button of the HUD rotation. The reward kind of each button comes with the ads system.
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct BaseAdsButtonData {
    bool Cumulative = false;
    SpriteRef Icon;
    bool IsActive = false;
    std::string Title = "x2";
    std::string Description = "x2";
    std::string Explanation;
    std::string Placement;

    RAILTRIP_FIELDS(BaseAdsButtonData, Cumulative, Icon, IsActive, Title, Description, Explanation, Placement)
};

}  // namespace Game::Runtime::Data::Configs
