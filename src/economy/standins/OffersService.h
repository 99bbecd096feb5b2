#pragma once
// Stand-in for the rotating offers until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class OffersService final {};

}  // namespace Game::Runtime::Services::Economy
