#pragma once
// The identity of a train skin; member names are the keys under which skins are saved.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

enum class TrainId : int32_t {
    L1 = 0, L2, L3, L4, L5, L6, L7, L8, L9, L10, L11, L12, L13, L14, L15, L16, L17, L18,
    Gold = 18, HiTech, Dragon, Steampunk, Ocean, Crystal, Knitted, Candy, Royal, Cat, PostApocalyptic, Capybara,
    RaceCar, Rocket, IceBreaker, Mono = 33,
};
RAILTRIP_ENUM_NAMES(TrainId, L1, L2, L3, L4, L5, L6, L7, L8, L9, L10, L11, L12, L13, L14, L15, L16, L17, L18, Gold,
                    HiTech, Dragon, Steampunk, Ocean, Crystal, Knitted, Candy, Royal, Cat, PostApocalyptic, Capybara,
                    RaceCar, Rocket, IceBreaker, Mono)

inline constexpr int32_t TrainIdCount = 34;

}  // namespace Game::Runtime::Data
