/*
 * Keeps one value per active booster type and raises events when a type is added or removed.
 */
#include "train/standins/BoosterManagerStandIn.h"

namespace Game::Runtime::Gameplay::Train {

bool BoosterManagerStandIn::TryGetBoostValue(float& value, BoosterType type) const {
    auto it = _active.find(type);
    if (it == _active.end()) {
        // An inactive type still sets value, to 1.
        value = 1.0f;
        return false;
    }
    value = it->second;
    return true;
}

bool BoosterManagerStandIn::IsHasBooster(BoosterType type) const { return _active.count(type) > 0; }

void BoosterManagerStandIn::Activate(BoosterType type, float value, int32_t seconds) {
    // Stored before the events, so listeners already find the booster active; seconds is only
    // passed on to them.
    _active[type] = value;
    OnAddBooster(type, seconds);
    ChangeBoosterCollection(type);
}

void BoosterManagerStandIn::Deactivate(BoosterType type) {
    // Removing an inactive type raises no events.
    if (_active.erase(type) == 0) return;
    OnRemoveBooster(type);
    ChangeBoosterCollection(type);
}

}  // namespace Game::Runtime::Gameplay::Train
