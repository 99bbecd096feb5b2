#pragma once
// Stand-in for the offer-feature pop-up until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class OfferFeatureSystem final {};

}  // namespace Game::Runtime::Services::Economy
