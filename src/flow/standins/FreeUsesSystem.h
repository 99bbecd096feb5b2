#pragma once
// Stand-in for one-time free uses until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Systems {

class FreeUsesSystem final {};

}  // namespace Game::Runtime::Systems
