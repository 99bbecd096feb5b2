#pragma once
// Stand-in for the purchase windows until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::UI {

class PurchasesPresentation final {};

}  // namespace Game::Runtime::UI
