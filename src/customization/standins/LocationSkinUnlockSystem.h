#pragma once
// Stand-in until the real LocationSkinUnlockSystem exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Customization {

class LocationSkinUnlockSystem final {};

}  // namespace Game::Runtime::Gameplay::Customization
