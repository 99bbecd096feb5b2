#pragma once
// Every saved number brought into a range the game can hold, so a damaged or edited document
// cannot freeze the start (a capacity level that builds a million seats) or carry a negative
// wallet into play. The bounds sit far above any progress a player can reach; only the capacity
// level has a natural end: the level at which every seat and wagon of the train is bought.
#include "frame/config/MainConfig.h"
#include "frame/save/data/GameStateData.h"

#include <cstdint>

namespace Game::Runtime::Services::SaveLoad::Migration {

class SavedStateBounds {
public:
    static constexpr int32_t MaxLevel = 10000;          // speed, income, fuel, station levels
    static constexpr int32_t MaxCount = 1000000000;     // delivered passengers, scores, stars
    static constexpr int32_t MaxHeld = 100000;          // time warps, ads watched, milestones
    static constexpr float MaxNitro = 1000000.0f;
    static constexpr int64_t MaxTime = 32503680000;     // 3000-01-01: saved Unix times

    // Clamps in place, one warning per field it changed; returns how many it changed.
    static int32_t Apply(const Data::Configs::MainConfig& config, Data::GameStateData& state);

    // The capacity level at which the train of `map` has every wagon and seat (replaying the
    // capacity upgrades: a wagon when the last one is full, else seats on the last one).
    static int32_t FullCapacityLevel(const Data::Configs::MainConfig& config,
                                     const Data::Configs::LevelConfig::MapCollections& map);
};

}  // namespace Game::Runtime::Services::SaveLoad::Migration
