#pragma once
// Stand-in for gem spending until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class GemsSpendSystem final {};

}  // namespace Game::Runtime::Services::Economy
