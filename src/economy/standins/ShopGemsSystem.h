#pragma once
// Stand-in for gem packs until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class ShopGemsSystem final {};

}  // namespace Game::Runtime::Services::Economy
