#pragma once
// Stand-in for the leaderboard reward windows until the real coordinator exists: never a pending
// result shown, never busy, so the event lifecycle hands over to the next event at once.
#include "leaderboard/IEventRewardGate.h"
#include "platform/async/Awaitables.h"
#include "platform/async/Task.h"

namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardEventRewardCoordinator final : public IEventRewardGate {
public:
    using DiInterfaces = Engine::Di::Interfaces<IEventRewardGate>;

    Engine::Task<void> ShowIfPendingAsync() { return Engine::Async::Completed(); }

    bool IsBusy() const override { return false; }
    Engine::Event<>& OnIdle() override { return _onIdle; }

private:
    Engine::Event<> _onIdle;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
