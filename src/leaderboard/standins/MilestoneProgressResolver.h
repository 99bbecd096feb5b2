#pragma once
// Stand-in until the real MilestoneProgressResolver exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class MilestoneProgressResolver final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
