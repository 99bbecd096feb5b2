#pragma once
#include "frame/config/ConfigRecord.h"
#include "frame/types/BoosterType.h"

namespace Game::Runtime::Data::Configs {

struct BoostersConfig {
    struct Booster {
        BoosterType Type = BoosterType::SpeedMultiplier;
        int32_t ActiveTimeSecond = 120;
        float BoostValue = 0.5f;

        RAILTRIP_FIELDS(Booster, Type, ActiveTimeSecond, BoostValue)
    };

    std::vector<Booster> Items;

    // The first entry of a kind; later entries of the same kind are never used.
    const Booster* Find(BoosterType type) const {
        for (const auto& item : Items)
            if (item.Type == type) return &item;
        return nullptr;
    }

    RAILTRIP_FIELDS(BoostersConfig, Items)
};

}  // namespace Game::Runtime::Data::Configs
