#pragma once
// Stand-in for the showcase picture until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Gameplay::Customization {

class RenderTextureGenerator final {};

}  // namespace Game::Runtime::Gameplay::Customization
