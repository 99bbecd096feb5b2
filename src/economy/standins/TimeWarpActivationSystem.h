#pragma once
// Stand-in for time-warp use until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class TimeWarpActivationSystem final {};

}  // namespace Game::Runtime::Services::Economy
