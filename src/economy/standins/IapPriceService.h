#pragma once
// Stand-in for store prices until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class IapPriceService final {};

}  // namespace Game::Runtime::Services::Economy
