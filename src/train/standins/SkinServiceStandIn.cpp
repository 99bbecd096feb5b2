/*
 * Answers which skin is equipped and what its record adds, searching a plain list of records from
 * front to back.
 */
#include "train/standins/SkinServiceStandIn.h"

namespace Game::Runtime::Gameplay::Train {

float TrainItemConfig::GetBonusPercent(SkinBonusType type) const {
    float sum = 0.0f;
    for (const auto& bonus : Bonuses)
        if (bonus.Type == type) sum += bonus.Percent;
    return sum;
}

void SkinServiceStandIn::Equip(TrainId id) {
    if (id == _equipped) return;
    // Stored before the event, so a handler that reads Equipped() sees the new skin.
    _equipped = id;
    SkinEquipped(id);
}

const TrainItemConfig* SkinServiceStandIn::GetById(TrainId id) const {
    for (const auto& item : _items)
        if (item.Id == id) return &item;
    return nullptr;
}

}  // namespace Game::Runtime::Gameplay::Train
