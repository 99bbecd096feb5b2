#pragma once
// Stand-in for the idle-mode unlock until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Systems {

class IdleModeAvailabilitySystem final {};

}  // namespace Game::Runtime::Systems
