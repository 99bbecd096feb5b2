#pragma once
// Stand-in until the real LastOpenedResourcesProvider exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Leaderboard {

class LastOpenedResourcesProvider final {};

}  // namespace Game::Runtime::Gameplay::Leaderboard
