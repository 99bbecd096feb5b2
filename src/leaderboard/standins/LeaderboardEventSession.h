#pragma once
// Stand-in until the real LeaderboardEventSession exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardEventSession final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
