#pragma once
// Stand-in until the real MilestoneAnimationPlanner exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class MilestoneAnimationPlanner final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
