#pragma once
// Stand-in until the real LocationsCountSkinUnlockSystem exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Customization {

class LocationsCountSkinUnlockSystem final {};

}  // namespace Game::Runtime::Gameplay::Customization
