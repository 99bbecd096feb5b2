/*
 * Phases of the score booster; Active takes precedence while a boost runs.
 */
#pragma once
#include <cstdint>

namespace Game::Runtime::Gameplay::Leaderboard {

enum class ScoreBoosterState : int32_t { Cooldown = 0, Ready = 1, Active = 2 };

}  // namespace Game::Runtime::Gameplay::Leaderboard
