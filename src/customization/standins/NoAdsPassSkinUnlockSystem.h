#pragma once
// Stand-in until the real NoAdsPassSkinUnlockSystem exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Customization {

class NoAdsPassSkinUnlockSystem final {};

}  // namespace Game::Runtime::Gameplay::Customization
