#pragma once
// Stand-in until the real IapSkinUnlockSystem exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Customization {

class IapSkinUnlockSystem final {};

}  // namespace Game::Runtime::Gameplay::Customization
