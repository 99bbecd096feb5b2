#pragma once
// Stand-in until the real LeaderboardEventService exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardEventService final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
