#pragma once
// Stand-in for coin and gem rewards until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class RewardSystem final {};

}  // namespace Game::Runtime::Services::Economy
