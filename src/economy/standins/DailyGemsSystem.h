#pragma once
// Stand-in for daily free gems until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Services::Economy {

class DailyGemsSystem final {};

}  // namespace Game::Runtime::Services::Economy
