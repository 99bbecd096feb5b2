#pragma once
// Stand-in until the real LeaderboardSnapshotProvider exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardSnapshotProvider final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
