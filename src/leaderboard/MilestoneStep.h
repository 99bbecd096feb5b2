#pragma once
// One stretch of the milestone bar's animation: within one milestone, from a score to a score.
#include <cstdint>

namespace Game::Runtime::Gameplay::Leaderboard {

struct MilestoneStep {
    int32_t Index = 0;      // the milestone
    int32_t FromScore = 0;  // score within that milestone
    int32_t ToScore = 0;
    int32_t Required = 0;   // that milestone's requirement
    bool Completes = false; // the step fills the milestone

    float From01() const { return Required <= 0 ? 0.0f : static_cast<float>(FromScore) / static_cast<float>(Required); }
    float To01() const { return Required <= 0 ? 1.0f : static_cast<float>(ToScore) / static_cast<float>(Required); }

    bool operator==(const MilestoneStep&) const = default;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
