#pragma once
// Stand-in until the real SkinNotificationSystem exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Customization {

class SkinNotificationSystem final {};

}  // namespace Game::Runtime::Gameplay::Customization
