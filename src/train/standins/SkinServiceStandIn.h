#pragma once
// The train's view of the skins until customization exists: the equipped skin, its event and the
// bonus percentages of the skin records.
#include "platform/core/Event.h"

#include <cstdint>
#include <vector>

namespace Game::Runtime::Gameplay::Train {

using TrainId = int32_t;

enum class SkinBonusType : int32_t { IncomeCoins = 0, TrainSpeed = 1, TrainCapacity = 2, UpgradeDiscount = 3, IncomeResources = 4 };

struct SkinBonus {
    SkinBonusType Type = SkinBonusType::IncomeCoins;
    float Percent = 0.0f;
};

struct TrainItemConfig {
    TrainId Id = 0;
    std::vector<SkinBonus> Bonuses;

    // Sum of the percentages of that kind; 0 without any.
    float GetBonusPercent(SkinBonusType type) const;
};

class SkinServiceStandIn {
public:
    TrainId Equipped() const { return _equipped; }
    // Raises SkinEquipped only when the skin was not equipped already.
    void Equip(TrainId id);

    // The record with that id, or none.
    const TrainItemConfig* GetById(TrainId id) const;
    void SetItems(std::vector<TrainItemConfig> items) { _items = std::move(items); }

    Engine::Event<TrainId> SkinEquipped;

private:
    TrainId _equipped = 0;
    std::vector<TrainItemConfig> _items;
};

}  // namespace Game::Runtime::Gameplay::Train
