#pragma once
// Stand-in for the shop badge until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class ShopNotifierSystem final {};

}  // namespace Game::Runtime::Services::Economy
