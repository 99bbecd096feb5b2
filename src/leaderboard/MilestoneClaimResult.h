#pragma once
// The milestones reached but not collected yet: their rewards, the big reward when the last one
// is among them, and the claimed count they lead to.
#include "frame/config/EventReward.h"

#include <vector>

namespace Game::Runtime::Gameplay::Leaderboard {

struct MilestoneClaimResult {
    std::vector<Data::Configs::EventReward> MilestoneRewards;
    std::vector<Data::Configs::EventReward> BigReward;  // none or one
    int32_t ClaimedTo = 0;

    bool HasMilestoneRewards() const { return !MilestoneRewards.empty(); }
    bool HasBigReward() const { return !BigReward.empty(); }
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
