#pragma once
// Stand-in until the real ScoreBoosterSystem exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class ScoreBoosterSystem final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
