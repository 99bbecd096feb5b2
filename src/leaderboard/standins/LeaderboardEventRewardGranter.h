#pragma once
// Stand-in until the real LeaderboardEventRewardGranter exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardEventRewardGranter final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
