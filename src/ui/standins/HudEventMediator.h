#pragma once
// Stand-in for HUD events between screens until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::UI {

class HudEventMediator final {};

}  // namespace Game::Runtime::UI
