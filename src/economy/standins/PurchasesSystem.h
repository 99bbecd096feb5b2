#pragma once
// Stand-in for purchase records until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class PurchasesSystem final {};

}  // namespace Game::Runtime::Services::Economy
