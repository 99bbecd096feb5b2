#pragma once
// Stand-in until the real PlayerNameSystem exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class PlayerNameSystem final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
