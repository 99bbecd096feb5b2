#pragma once
// Stand-in for offer features until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class OffersSystem final {};

}  // namespace Game::Runtime::Services::Economy
