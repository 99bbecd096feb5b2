#pragma once
// Stand-in for the depot flow until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Gameplay::Customization {

class CustomizationFlow final {};

}  // namespace Game::Runtime::Gameplay::Customization
