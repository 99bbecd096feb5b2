#pragma once
// Stand-in for the time-warp button until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class TimeWarpButtonController final {};

}  // namespace Game::Runtime::Services::Economy
