#pragma once
// Stand-in for the depot window's bonus rows until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Gameplay::Customization {

class BonusViewFactory final {};

}  // namespace Game::Runtime::Gameplay::Customization
