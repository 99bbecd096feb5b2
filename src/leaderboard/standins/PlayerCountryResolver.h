#pragma once
// Stand-in until the real PlayerCountryResolver exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class PlayerCountryResolver final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
