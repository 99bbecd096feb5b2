#pragma once
// Stand-in for the shop until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class ShopSystem final {};

}  // namespace Game::Runtime::Services::Economy
