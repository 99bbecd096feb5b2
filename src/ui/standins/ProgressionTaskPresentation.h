#pragma once
// Stand-in for the build-task window until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::UI {

class ProgressionTaskPresentation final {};

}  // namespace Game::Runtime::UI
