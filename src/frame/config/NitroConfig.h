#pragma once
// Fuel of idle driving in the nitro variant; amounts in litres.
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct NitroConfig {
    float ConsumeAmount = 0.1f;
    float ConsumeInterval = 3.0f;
    float ManualReward = 0.2f;
    float ManualRefillCap = 10.0f;
    int32_t RefillGemCost = 10;
    float RefillAmount = 10.0f;
    float DepletedShowPopupCooldown = 180.0f;
    glm::vec4 PopupTextColor{0.0f, 0.0f, 0.0f, 0.0f};

    RAILTRIP_FIELDS(NitroConfig, ConsumeAmount, ConsumeInterval, ManualReward, ManualRefillCap, RefillGemCost,
                    RefillAmount, DepletedShowPopupCooldown, PopupTextColor)
};

}  // namespace Game::Runtime::Data::Configs
