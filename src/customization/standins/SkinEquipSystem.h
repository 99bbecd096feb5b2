#pragma once
// Stand-in until the real SkinEquipSystem exists: bound in the gameplay scope and does nothing.
namespace Game::Runtime::Gameplay::Customization {

class SkinEquipSystem final {};

}  // namespace Game::Runtime::Gameplay::Customization
