#pragma once
// LocationID <-> slot (position in the configured location list).
#include "frame/config/MainConfig.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Game::Runtime::Gameplay::Locations {

class LocationSlotResolver {
public:
    explicit LocationSlotResolver(const Data::Configs::MainConfig& config);
    explicit LocationSlotResolver(const Data::Configs::LevelConfig& level);

    // -1 when the location is not configured; a location configured twice gives its last slot.
    int32_t GetSlot(Data::LocationID id) const;
    // Fake for a slot outside the list.
    Data::LocationID GetId(int32_t slot) const;
    int32_t Count() const { return static_cast<int32_t>(_idBySlot.size()); }

private:
    std::unordered_map<int32_t, int32_t> _slotById;
    std::vector<Data::LocationID> _idBySlot;
};

}  // namespace Game::Runtime::Gameplay::Locations
