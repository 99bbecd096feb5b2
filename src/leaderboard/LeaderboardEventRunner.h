#pragma once
// Starts or resumes the current event's timer and ticks it every frame; reports the event's end.
#include "frame/config/LeaderboardEventConfig.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardEventService;
class LeaderboardEventSession;
class LeaderboardEventTimer;

class LeaderboardEventRunner final : public Engine::Di::ITickable, public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::ITickable, Engine::Di::IDisposable>;

    LeaderboardEventRunner(LeaderboardEventService& service, LeaderboardEventTimer& timer, LeaderboardEventSession& session);

    // A fresh event of that configuration from now on.
    void StartNew(const Data::Configs::LeaderboardEventConfig& config);
    // The saved event again, from its saved start.
    void Resume() { Arm(); }
    bool IsRunning() const { return _running; }

    void Tick() override;
    void Dispose() override;

    Engine::Event<> OnEventFinished;

private:
    void Arm();
    void HandleFinished();

    LeaderboardEventService& _service;
    LeaderboardEventTimer& _timer;
    LeaderboardEventSession& _session;
    bool _running = false;
    Engine::Subscription _finishedSubscription;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
