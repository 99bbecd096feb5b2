#pragma once
// Stand-in until the real RewardedAdsSkinUnlockSystem exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Customization {

class RewardedAdsSkinUnlockSystem final {};

}  // namespace Game::Runtime::Gameplay::Customization
