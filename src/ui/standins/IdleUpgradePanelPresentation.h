#pragma once
// Stand-in for the idle-mode upgrade panel until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::UI {

class IdleUpgradePanelPresentation final {};

}  // namespace Game::Runtime::UI
