#pragma once
// Stand-in for the window queue until the real one exists: no window is ever open.
#include "platform/async/Awaitables.h"
#include "platform/async/Task.h"

namespace Game::Runtime::UI {

class WindowManager final {
public:
    Engine::Task<void> WaitForAllWindowsToClose() { return Engine::Async::Completed(); }
};

}  // namespace Game::Runtime::UI
