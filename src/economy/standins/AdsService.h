#pragma once
// Stand-in for ad availability until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class AdsService final {};

}  // namespace Game::Runtime::Services::Economy
