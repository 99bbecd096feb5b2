#pragma once
// Stand-in until the real EventScoreFlyFactory exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class EventScoreFlyFactory final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
