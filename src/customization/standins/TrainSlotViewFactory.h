#pragma once
// Stand-in for the depot window's train slots until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Gameplay::Customization {

class TrainSlotViewFactory final {};

}  // namespace Game::Runtime::Gameplay::Customization
