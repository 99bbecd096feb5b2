#pragma once
// Stand-in for the time-warp window until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::UI {

class TimeWarpUsePresentation final {};

}  // namespace Game::Runtime::UI
