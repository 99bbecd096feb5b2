#pragma once
// Stand-in for the depot window until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Gameplay::Customization {

class CustomizationPresenter final {};

}  // namespace Game::Runtime::Gameplay::Customization
