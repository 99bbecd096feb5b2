#pragma once
// Stand-in until the real PassengersSkinUnlockSystem exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Customization {

class PassengersSkinUnlockSystem final {};

}  // namespace Game::Runtime::Gameplay::Customization
