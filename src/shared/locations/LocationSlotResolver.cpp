/*
 * Builds both lookup directions once, from the configured map list, so a later change to that list
 * is not seen here.
 */
#include "shared/locations/LocationSlotResolver.h"

namespace Game::Runtime::Gameplay::Locations {

LocationSlotResolver::LocationSlotResolver(const Data::Configs::MainConfig& config) : LocationSlotResolver(config.Level) {}

LocationSlotResolver::LocationSlotResolver(const Data::Configs::LevelConfig& level) {
    for (const auto& map : level.Maps) {
        // The size before the push is this map's slot. For a location at positions 0 and 2, the
        // later write wins: GetId(0) still gives it, but GetSlot answers 2.
        _slotById[static_cast<int32_t>(map.LocationID)] = static_cast<int32_t>(_idBySlot.size());
        _idBySlot.push_back(map.LocationID);
    }
}

int32_t LocationSlotResolver::GetSlot(Data::LocationID id) const {
    auto it = _slotById.find(static_cast<int32_t>(id));
    return it == _slotById.end() ? -1 : it->second;
}

Data::LocationID LocationSlotResolver::GetId(int32_t slot) const {
    if (slot < 0 || slot >= Count()) return Data::LocationID::Fake;
    return _idBySlot[static_cast<size_t>(slot)];
}

}  // namespace Game::Runtime::Gameplay::Locations
