#pragma once
// Stand-in for the ad facade's adapter until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class AdsAdapter final {};

}  // namespace Game::Runtime::Services::Economy
