#pragma once
// Stand-in until the real EventRewardViewBuilder exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class EventRewardViewBuilder final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
