#pragma once
// Stand-in for the stations' timed build tasks until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Gameplay::Stations {

class ProgressionManager final {};

}  // namespace Game::Runtime::Gameplay::Stations
