#pragma once
// Stand-in for profit multipliers until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class ProfitMultiplierService final {};

}  // namespace Game::Runtime::Services::Economy
