/*
 * Converts between a total score and a position among milestones whose requirements add up.
 * Resolve subtracts requirements until one is not met, and GetScoreAt sums them the other way.
 * Both keep the running value in 64 bits.
 */
#include "leaderboard/MilestoneProgressResolver.h"

#include "leaderboard/LeaderboardEventSession.h"

#include <algorithm>
#include <cstdint>

namespace Game::Runtime::Gameplay::Leaderboard {

MilestoneState MilestoneProgressResolver::Resolve(int32_t score, const Data::Configs::LeaderboardEventConfig& config) {
    const auto& milestones = config.Milestones;
    MilestoneState state;
    state.TotalCount = static_cast<int32_t>(milestones.size());
    int64_t remaining = score;
    for (size_t i = 0; i < milestones.size(); ++i) {
        const int32_t required = milestones[i].ScoreRequired;
        // Strictly less, so an exact hit moves on: with requirements 10 and 20, a score of 10 is
        // milestone 1 at 0 of 20, and 15 is 5 of 20.
        if (remaining < required) {
            state.CurrentIndex = static_cast<int32_t>(i);
            state.ScoreInCurrent = static_cast<int32_t>(remaining);
            state.RequiredCurrent = required;
            state.CompletedCount = static_cast<int32_t>(i);
            return state;
        }
        remaining -= required;
    }
    // Past the end the last milestone is shown as full; max keeps the index at 0 when the list is
    // empty.
    state.CurrentIndex = std::max(0, state.TotalCount - 1);
    state.RequiredCurrent = milestones.empty() ? 0 : milestones.back().ScoreRequired;
    state.ScoreInCurrent = state.RequiredCurrent;
    state.CompletedCount = state.TotalCount;
    state.AllCompleted = true;
    return state;
}

MilestoneState MilestoneProgressResolver::Resolve(int32_t score) { return Resolve(score, _session.Current()); }

int32_t MilestoneProgressResolver::GetScoreAt(int32_t milestoneIndex) {
    const auto& milestones = _session.Current().Milestones;
    int64_t sum = 0;
    for (int32_t i = 0; i < milestoneIndex && i < static_cast<int32_t>(milestones.size()); ++i)
        sum += milestones[static_cast<size_t>(i)].ScoreRequired;
    return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
