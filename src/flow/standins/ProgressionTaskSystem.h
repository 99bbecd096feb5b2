#pragma once
// Stand-in for paid build-task shortcuts until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Systems {

class ProgressionTaskSystem final {};

}  // namespace Game::Runtime::Systems
