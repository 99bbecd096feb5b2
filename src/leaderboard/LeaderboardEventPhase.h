#pragma once
#include <cstdint>

namespace Game::Runtime::Gameplay::Leaderboard {

// Preparation: the player's score is below the event's entry threshold and not ranked yet.
enum class LeaderboardEventPhase : int32_t { Preparation = 0, Active = 1 };

}  // namespace Game::Runtime::Gameplay::Leaderboard
