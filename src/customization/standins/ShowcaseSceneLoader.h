#pragma once
// Stand-in for the showcase scene until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Gameplay::Customization {

class ShowcaseSceneLoader final {};

}  // namespace Game::Runtime::Gameplay::Customization
