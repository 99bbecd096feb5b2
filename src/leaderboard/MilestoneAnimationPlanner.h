#pragma once
// Plans how the milestone bar fills from one score to another: one step per milestone it passes
// through. A plan that completes milestones ends at the last one it completes; the rest of the
// score waits for the next plan, after that milestone's reward was collected.
#include "frame/config/LeaderboardEventConfig.h"
#include "leaderboard/MilestoneStep.h"

#include <vector>

namespace Game::Runtime::Gameplay::Leaderboard {

class MilestoneAnimationPlanner final {
public:
    MilestoneAnimationPlanner() { _steps.reserve(8); }

    // The list is reused by the next call. `reachedScore` is where the plan ends (toScore when
    // there is nothing to play).
    const std::vector<MilestoneStep>& Build(int32_t fromScore, int32_t toScore, int32_t claimedFrom,
                                            const Data::Configs::LeaderboardEventConfig& config, int32_t& reachedScore);

private:
    std::vector<MilestoneStep> _steps;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
