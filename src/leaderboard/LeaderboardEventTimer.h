#pragma once
// The running clock of the current event: once a second of frame time it announces the whole
// seconds left (only when they changed) and, once per arming, the end.
#include "leaderboard/EventCountdown.h"
#include "platform/core/Event.h"

namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardEventTimer final {
public:
    void Set(EventCountdown countdown);
    void Tick();

    Engine::Event<int32_t> OnSecondTick;  // remaining seconds
    Engine::Event<> OnFinished;

private:
    EventCountdown _eventCountdown;
    float _accum = 0.0f;
    int32_t _lastRemaining = -1;
    bool _finished = false;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
