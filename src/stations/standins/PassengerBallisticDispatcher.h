#pragma once
// Stand-in for passengers thrown between platform and seats until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Gameplay::Stations {

class PassengerBallisticDispatcher final {};

}  // namespace Game::Runtime::Gameplay::Stations
