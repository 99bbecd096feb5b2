#pragma once
// Stand-in until the real LoginDaysSkinUnlockSystem exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Customization {

class LoginDaysSkinUnlockSystem final {};

}  // namespace Game::Runtime::Gameplay::Customization
