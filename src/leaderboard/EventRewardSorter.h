#pragma once
// The order in which rewards are shown: skins, gems, coins, score booster, multipliers, packs.
#include "frame/config/EventReward.h"

#include <vector>

namespace Game::Runtime::Gameplay::Leaderboard {

class EventRewardSorter final {
public:
    static int32_t Weight(const Data::Configs::EventReward& reward);
    // Stable: rewards of one kind keep their order.
    static std::vector<Data::Configs::EventReward> Sort(const std::vector<Data::Configs::EventReward>& rewards);
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
