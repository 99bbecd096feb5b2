#pragma once
// Stand-in for the not-enough-gems window until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::UI {

class NotEnoughGemsPresentation final {};

}  // namespace Game::Runtime::UI
