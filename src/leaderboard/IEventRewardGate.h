#pragma once
// The reward windows as the event lifecycle sees them: an event that ends while they are busy
// waits until they go idle.
#include "platform/core/Event.h"

namespace Game::Runtime::Gameplay::Leaderboard {

class IEventRewardGate {
public:
    virtual ~IEventRewardGate() = default;
    virtual bool IsBusy() const = 0;
    // Raised each time the gate stops being busy.
    virtual Engine::Event<>& OnIdle() = 0;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
