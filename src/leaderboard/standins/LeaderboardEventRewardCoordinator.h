#pragma once
// Stand-in for the leaderboard rewards until the real events exist: never a pending result.
#include "platform/async/Awaitables.h"
#include "platform/async/Task.h"

namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardEventRewardCoordinator final {
public:
    Engine::Task<void> ShowIfPendingAsync() { return Engine::Async::Completed(); }
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
