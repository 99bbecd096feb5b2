#pragma once
// Stand-in until the real ResourcePackResolver exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class ResourcePackResolver final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
