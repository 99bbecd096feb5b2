#pragma once
// Stand-in until the real SkinUnlockSystem exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Customization {

class SkinUnlockSystem final {};

}  // namespace Game::Runtime::Gameplay::Customization
