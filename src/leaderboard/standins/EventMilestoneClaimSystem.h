#pragma once
// Stand-in until the real EventMilestoneClaimSystem exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class EventMilestoneClaimSystem final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
