#pragma once
// Stand-in for stored time warps until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class TimeWarpService final {};

}  // namespace Game::Runtime::Services::Economy
