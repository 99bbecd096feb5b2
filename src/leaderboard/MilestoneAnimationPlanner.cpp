/*
 * Turns a score change into bar steps in two phases. It first finds the starting milestone,
 * skipping those already claimed or already filled by the old score, then spends the score
 * difference milestone by milestone. Scores are clamped to the sum of all requirements, so a plan
 * cannot run past the last milestone.
 */
#include "leaderboard/MilestoneAnimationPlanner.h"

#include <algorithm>
#include <cstdint>

namespace Game::Runtime::Gameplay::Leaderboard {

const std::vector<MilestoneStep>& MilestoneAnimationPlanner::Build(int32_t fromScore, int32_t toScore,
                                                                   int32_t claimedFrom,
                                                                   const Data::Configs::LeaderboardEventConfig& config,
                                                                   int32_t& reachedScore) {
    _steps.clear();
    // Set before toScore is clamped, so the early returns hand back the caller's own value.
    reachedScore = toScore;
    const auto& milestones = config.Milestones;
    const auto n = static_cast<int32_t>(milestones.size());
    auto requirement = [&](int32_t i) { return std::max(0, milestones[static_cast<size_t>(i)].ScoreRequired); };
    int64_t total = 0;
    for (int32_t i = 0; i < n; ++i) total += requirement(i);
    const auto clampScore = [total](int32_t s) { return static_cast<int32_t>(std::clamp<int64_t>(s, 0, total)); };

    int32_t i = std::clamp(claimedFrom, 0, n);
    toScore = clampScore(toScore);
    int32_t from = clampScore(fromScore);
    int64_t before = 0;
    for (int32_t k = 0; k < i; ++k) before += requirement(k);
    // When the claimed count is ahead of the old score this is 0, and the bar starts empty at that
    // milestone.
    int64_t d = std::max<int64_t>(0, from - before);
    while (i < n && d >= requirement(i)) {
        d -= requirement(i);
        ++i;
    }
    if (i >= n) return _steps;
    int64_t delta = static_cast<int64_t>(toScore) - from;
    if (delta <= 0) return _steps;

    bool anyCompletes = false;
    int64_t lastAmount = 0;
    while (i < n) {
        const int64_t need = requirement(i) - d;
        const int64_t amount = std::min(need, delta);
        const bool completes = delta >= need;
        _steps.push_back({i, static_cast<int32_t>(d), static_cast<int32_t>(d + amount), requirement(i), completes});
        delta -= amount;
        from += static_cast<int32_t>(amount);
        lastAmount = amount;
        anyCompletes = anyCompletes || completes;
        if (delta <= 0) break;
        if (completes) {
            d = 0;
            ++i;
        } else {
            d += amount;
        }
    }
    // With requirements 10, 20, 30 and a move from 5 to 35, the steps are 5 to 10, 0 to 20 and 0
    // to 5. The last one completes nothing, so it is dropped and reachedScore goes back from 35 to
    // 30.
    if (anyCompletes && !_steps.back().Completes) {
        _steps.pop_back();
        from -= static_cast<int32_t>(lastAmount);
    }
    reachedScore = from;
    return _steps;
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
