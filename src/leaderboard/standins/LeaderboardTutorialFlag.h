#pragma once
// Stand-in until the real LeaderboardTutorialFlag exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardTutorialFlag final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
