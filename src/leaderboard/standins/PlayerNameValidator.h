#pragma once
// Stand-in until the real PlayerNameValidator exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class PlayerNameValidator final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
