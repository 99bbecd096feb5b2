#pragma once
// Stand-in for the offline-earnings window until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::UI {

class OfflineEarningsPresentation final {};

}  // namespace Game::Runtime::UI
