/*
 * Compares the milestones reached by the current score with the saved claimed count and gathers
 * the rewards in between. TryClaimAll only reads, so calling it again without Commit gives the
 * same result while score and count stay the same. Commit is the step that writes.
 */
#include "leaderboard/EventMilestoneClaimSystem.h"

#include "frame/save/SaveLoadManager.h"
#include "leaderboard/LeaderboardEventService.h"
#include "leaderboard/LeaderboardEventSession.h"
#include "leaderboard/MilestoneProgressResolver.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Leaderboard {

namespace {
// The big reward is still owed once every milestone was collected in an earlier window.
bool BigRewardOwed(const Data::Configs::LeaderboardEventConfig& config, int32_t claimed, int32_t completed) {
    const auto total = static_cast<int32_t>(config.Milestones.size());
    return !config.BigReward.IsEmpty() && completed >= total && claimed == total;
}
}  // namespace

int32_t EventMilestoneClaimSystem::ClaimableCount() {
    const int32_t completed = _resolver.Resolve(_service.Score()).CompletedCount;
    const int32_t claimed = _service.MilestonesClaimed();
    // A big reward collected together with milestones is not counted apart: with 2 of 5 claimed
    // and 5 reached, the count is 3.
    return std::max(0, completed - claimed) + (BigRewardOwed(_session.Current(), claimed, completed) ? 1 : 0);
}

bool EventMilestoneClaimSystem::TryClaimAll(MilestoneClaimResult& result) {
    // Cleared first, so a false return leaves an empty result and no rewards from an earlier call.
    result = {};
    const auto& config = _session.Current();
    const int32_t claimed = _service.MilestonesClaimed();
    const int32_t completed = _resolver.Resolve(_service.Score()).CompletedCount;
    const auto total = static_cast<int32_t>(config.Milestones.size());
    const bool bigOwed = BigRewardOwed(config, claimed, completed);
    if (claimed >= completed && !bigOwed) return false;
    // The claimed count doubles as the index of the next milestone to pay. With 2 claimed and 4
    // reached, indices 2 and 3 are paid. The second bound keeps the index inside the configured
    // list.
    for (int32_t i = std::max(0, claimed); i < completed && i < total; ++i) {
        const auto& reward = config.Milestones[static_cast<size_t>(i)].Reward;
        if (!reward.IsEmpty()) result.MilestoneRewards.push_back(reward);
    }
    if ((claimed < total || bigOwed) && completed >= total && !config.BigReward.IsEmpty())
        result.BigReward.push_back(config.BigReward);
    result.ClaimedTo = completed;
    return true;
}

void EventMilestoneClaimSystem::Commit(int32_t claimedTo) {
    _service.SetMilestonesClaimed(claimedTo);
    _saveLoadManager.ForceSave();
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
