#pragma once
// Stand-in until the real GemsSkinUnlockSystem exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Customization {

class GemsSkinUnlockSystem final {};

}  // namespace Game::Runtime::Gameplay::Customization
