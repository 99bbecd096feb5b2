#pragma once
// Stand-in for the nitro refill window until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::UI {

class RefillNitroPresentation final {};

}  // namespace Game::Runtime::UI
