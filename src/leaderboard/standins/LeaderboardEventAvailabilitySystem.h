#pragma once
// Stand-in until the real LeaderboardEventAvailabilitySystem exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardEventAvailabilitySystem final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
