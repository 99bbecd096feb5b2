/*
 * Gives each reward kind a number and sorts a copy by it, leaving the caller's list as it was.
 */
#include "leaderboard/EventRewardSorter.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Leaderboard {

using namespace Data::Configs;

int32_t EventRewardSorter::Weight(const EventReward& reward) {
    if (reward.As<TrainSkinReward>()) return 0;
    if (reward.As<GemsReward>()) return 1;
    if (reward.As<SoftReward>()) return 2;
    if (reward.As<BoosterReward>()) return 3;
    if (reward.As<MultiplierReward>()) return 4;
    if (reward.As<ResourcePackReward>()) return 5;
    // Kinds not named above go last.
    return 6;
}

std::vector<EventReward> EventRewardSorter::Sort(const std::vector<EventReward>& rewards) {
    std::vector<EventReward> out = rewards;
    // Stability matters because rewards of one kind weigh the same: pack A, gems, pack B becomes
    // gems, pack A, pack B.
    std::stable_sort(out.begin(), out.end(),
                     [](const EventReward& a, const EventReward& b) { return Weight(a) < Weight(b); });
    return out;
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
