#pragma once
// Stand-in for the location resources wallet until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class LocationResourcesService final {};

}  // namespace Game::Runtime::Services::Economy
