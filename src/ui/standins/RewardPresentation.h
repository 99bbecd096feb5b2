#pragma once
// Stand-in for the reward window until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::UI {

class RewardPresentation final {};

}  // namespace Game::Runtime::UI
