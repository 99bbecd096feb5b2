#pragma once
// Stand-in until the real EventRewardAggregator exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class EventRewardAggregator final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
