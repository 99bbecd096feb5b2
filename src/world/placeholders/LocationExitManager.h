#pragma once
// Stand-in for a location's exit (and its way back in) until the game-flow subsystem replaces it:
// closed until activated, then its trigger lets the train leave.
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

#include <vector>

namespace Game::Runtime::Gameplay::Locations {

class LocationExitManager : public Engine::Component {
public:
    // The view's decorations that stand while the exit is closed.
    std::vector<Engine::GameObject*> NotActiveDecorations;
    int32_t NextLocationIndex = 0;

    bool IsActive() const { return _isActive; }
    void TryActivate();
    Engine::Task<void> TryActivateAsync();
    // The train went through.
    void LeaveLocation() { PlayerExitLocationEvent.Invoke(NextLocationIndex); }

    Engine::Event<int32_t> PlayerExitLocationEvent;

private:
    bool _isActive = false;
};

}  // namespace Game::Runtime::Gameplay::Locations
