#pragma once
// Stand-in for owned permanent features until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class PlayerFeatures final {};

}  // namespace Game::Runtime::Services::Economy
