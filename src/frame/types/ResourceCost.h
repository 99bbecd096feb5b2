#pragma once
// An amount of one resource: costs, rewards and station produce. Travels by value.
#include "frame/types/ResourceType.h"
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data::Configs {

struct ResourceCost {
    ResourceType Type = ResourceType::Coin;
    int32_t Amount = 0;

    constexpr ResourceCost() = default;
    constexpr ResourceCost(ResourceType type, int32_t amount) : Type(type), Amount(amount) {}

    bool operator==(const ResourceCost&) const = default;

    RAILTRIP_FIELDS(ResourceCost, Type, Amount)
};

}  // namespace Game::Runtime::Data::Configs
