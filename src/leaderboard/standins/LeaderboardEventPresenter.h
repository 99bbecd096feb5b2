#pragma once
// Stand-in until the real LeaderboardEventPresenter exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardEventPresenter final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
