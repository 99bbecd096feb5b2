#pragma once
// Stand-in for the level-up reward until the real one exists: completes at once, as with the
// level-up feature switched off.
#include "platform/async/Awaitables.h"
#include "platform/async/Task.h"

#include <cstdint>

namespace Game::Runtime::Systems {

class LevelUpSystem final {
public:
    // branchType: the opened line, or -1 for the location exit.
    Engine::Task<void> LevelUp(int32_t branchType) {
        (void)branchType;
        return Engine::Async::Completed();
    }
};

}  // namespace Game::Runtime::Systems
