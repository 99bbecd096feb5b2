#pragma once
// Stand-in until the real LeaderboardBotRoster exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardBotRoster final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
