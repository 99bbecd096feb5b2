#pragma once
// Stand-in for resource grants until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class ResourcesSystem final {};

}  // namespace Game::Runtime::Services::Economy
