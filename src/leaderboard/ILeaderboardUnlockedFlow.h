#pragma once
// Opens the event window and runs its milestone animation; completes when that run is over.
#include "platform/async/Task.h"

namespace Game::Runtime::Gameplay::Leaderboard {

class ILeaderboardUnlockedFlow {
public:
    virtual ~ILeaderboardUnlockedFlow() = default;
    virtual Engine::Task<void> ShowAsync() = 0;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
