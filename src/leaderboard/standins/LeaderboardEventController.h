#pragma once
// Stand-in until the real LeaderboardEventController exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardEventController final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
