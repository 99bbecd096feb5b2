#pragma once
// Stand-in for the idle-mode unlock until the game flow decides it: idle mode stays locked, so
// the toggle is not offered in play. Runs and tests open it as the unlock would.
#include "platform/core/Event.h"
#include "shared/localization/LocKeys.h"

#include <string>

namespace Game::Runtime::Systems {

class IdleModeAvailabilitySystem final {
public:
    bool IsAvailable() const { return _isAvailable; }
    std::string GetExplanation() const { return LocKeys::TurnOnAutoModeToLetThe(); }
    void SetAvailable(bool available) {
        if (available == _isAvailable) return;
        _isAvailable = available;
        OnStateChange();
    }

    Engine::Event<> OnStateChange;

private:
    bool _isAvailable = false;
};

}  // namespace Game::Runtime::Systems
