#pragma once
// Stand-in for saved profit boosters until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class ProfitMultiplierSystem final {};

}  // namespace Game::Runtime::Services::Economy
