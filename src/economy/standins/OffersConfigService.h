#pragma once
// Stand-in for the offer set of the experiment group until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class OffersConfigService final {};

}  // namespace Game::Runtime::Services::Economy
