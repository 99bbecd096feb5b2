#pragma once
// Merges a list of rewards into one entry per kind (packs per tier, multipliers per type); skins
// stay one entry each.
#include "frame/config/EventReward.h"

#include <vector>

namespace Game::Runtime::Gameplay::Leaderboard {

class EventRewardAggregator final {
public:
    static std::vector<Data::Configs::EventReward> Aggregate(const std::vector<Data::Configs::EventReward>& rewards);
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
