#pragma once
// Stand-in for coin packs until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class ShopCoinsPacksSystem final {};

}  // namespace Game::Runtime::Services::Economy
