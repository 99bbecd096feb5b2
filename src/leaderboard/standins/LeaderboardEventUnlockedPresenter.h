#pragma once
// Stand-in until the real LeaderboardEventUnlockedPresenter exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardEventUnlockedPresenter final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
