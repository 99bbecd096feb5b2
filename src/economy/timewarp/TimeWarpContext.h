#pragma once
// What a warp's yield is computed from: the train and the open stations as they are at the moment
// of the warp, and the length of the open rails they stand on.
#include "frame/types/ResourceType.h"

#include <cstdint>
#include <vector>

namespace Game::Runtime::Services::Economy {

struct TrainSnapshot {
    int32_t Capacity = 0;
    float Speed = 0.0f;
    float IncomeMultiplier = 1.0f;
};

struct StationSnapshot {
    int32_t OrderIndex = 0;
    Data::ResourceType Resource = Data::ResourceType::Coin;
    int32_t ResourcePerPassenger = 0;
    int32_t TicketPrice = 0;
    float BoardingTimePerPassenger = 0.0f;
    float SpawnInterval = 0.0f;
    int32_t MaxSpawn = 0;
};

struct TimeWarpContext {
    TrainSnapshot Train;
    std::vector<StationSnapshot> Stations;
    float TrackLength = 0.0f;
};

}  // namespace Game::Runtime::Services::Economy
