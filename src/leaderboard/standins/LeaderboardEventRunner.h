#pragma once
// Stand-in until the real LeaderboardEventRunner exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardEventRunner final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
