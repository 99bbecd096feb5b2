#pragma once
// Road traffic of a location.
#include "frame/config/ConfigRecord.h"
#include "frame/types/VehiclesType.h"

#include <optional>

namespace Game::Runtime::Data::Configs {

struct TrafficConfig {
    enum class TrafficSize : int32_t { Small = 0, Big = 1 };

    struct TrafficTypes {
        TrafficSize Size = TrafficSize::Small;
        float Percentage = 1.0f;  // weight as a fraction of 1

        RAILTRIP_FIELDS(TrafficTypes, Size, Percentage)
    };

    std::vector<TrafficTypes> Types;
    VehiclesType VehiclesMask = VehiclesType::NONE;
    RangeIntValue VehiclesOnMapCount{40, 100};
    RangeFloatValue SpawnDelay{2.0f, 5.0f};
    float SafeDistance = 5.0f;
    float StopDistance = 3.0f;

    // The vehicle size for a draw in 0..1: the first entry whose running sum of weights reaches
    // the draw, or the first entry when the weights fall short. Empty without entries.
    std::optional<TrafficSize> PickSize(float draw) const;
    // The same with a draw from the game's random source.
    std::optional<TrafficSize> PickSize() const;

    RAILTRIP_FIELDS(TrafficConfig, Types, VehiclesMask, VehiclesOnMapCount, SpawnDelay, SafeDistance, StopDistance)
};

RAILTRIP_ENUM_NAMES(TrafficConfig::TrafficSize, Small, Big)

}  // namespace Game::Runtime::Data::Configs
