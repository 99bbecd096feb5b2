#pragma once
// One cost line of a build task against the wallet: what it asks and how much of it is owned.
#include "frame/types/ResourceCost.h"

namespace Game::Runtime::Gameplay::Stations {

struct ResourcesAmounts {
    int32_t Available = 0;  // owned, capped at the required amount
    Data::Configs::ResourceCost Required;
    bool operator==(const ResourcesAmounts&) const = default;
};

}  // namespace Game::Runtime::Gameplay::Stations
