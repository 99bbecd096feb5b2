#pragma once
// Stand-in for unlock gates until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Systems {

class UnlockGateSystem final {};

}  // namespace Game::Runtime::Systems
