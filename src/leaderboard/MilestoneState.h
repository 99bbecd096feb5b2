#pragma once
// Where a score stands among an event's consecutive milestones.
#include <cstdint>

namespace Game::Runtime::Gameplay::Leaderboard {

struct MilestoneState {
    int32_t CurrentIndex = 0;
    int32_t ScoreInCurrent = 0;
    int32_t RequiredCurrent = 0;
    int32_t CompletedCount = 0;
    int32_t TotalCount = 0;
    bool AllCompleted = false;

    bool operator==(const MilestoneState&) const = default;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
