#pragma once
// Stand-in for the level-up reward window until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::UI {

class LevelUpPresentation final {};

}  // namespace Game::Runtime::UI
