#pragma once
// Stand-in for the scripted tutorial until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Systems {

class TutorialService final {};

}  // namespace Game::Runtime::Systems
