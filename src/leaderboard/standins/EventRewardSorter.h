#pragma once
// Stand-in until the real EventRewardSorter exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class EventRewardSorter final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
