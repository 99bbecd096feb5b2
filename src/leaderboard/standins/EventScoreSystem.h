#pragma once
// Stand-in until the real EventScoreSystem exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class EventScoreSystem final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
