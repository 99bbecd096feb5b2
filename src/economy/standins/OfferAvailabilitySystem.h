#pragma once
// Stand-in for offer availability until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class OfferAvailabilitySystem final {};

}  // namespace Game::Runtime::Services::Economy
