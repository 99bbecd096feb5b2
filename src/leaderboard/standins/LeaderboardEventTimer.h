#pragma once
// Stand-in until the real LeaderboardEventTimer exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardEventTimer final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
