#pragma once
// Stand-in until the real EventScoreFlyDispatcher exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class EventScoreFlyDispatcher final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
