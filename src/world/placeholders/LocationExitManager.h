#pragma once
// Stand-in for a location's exit (and its way back in) until the game-flow subsystem replaces it:
// closed until activated, then its trigger lets the train leave.
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

#include <functional>
#include <vector>

namespace Game::Runtime::Gameplay::Locations {

class LocationExitManager : public Engine::Component {
public:
    // The view's decorations that stand while the exit is closed.
    std::vector<Engine::GameObject*> NotActiveDecorations;
    // The location instance it leads to (absolute index in the chain), set when the world starts;
    // -1 while it leads nowhere.
    int32_t NextLocationIndex = -1;
    // The trigger: a box round the gate, half sizes across, up and along the track (local space),
    // and where the train is. It watches only while the gate is active.
    glm::vec3 TriggerHalfExtents{7.0f, 8.0f, 22.0f};
    std::function<glm::vec3()> TrainPoint;

    bool IsActive() const { return _isActive; }
    void TryActivate();
    Engine::Task<void> TryActivateAsync();
    // The train went through. A gate that leads nowhere keeps the train here.
    void LeaveLocation();

    Engine::Event<int32_t> PlayerExitLocationEvent;

protected:
    void Update() override;

private:
    bool _isActive = false;
    bool _trainInside = false;
    bool _reportedNowhere = false;
};

}  // namespace Game::Runtime::Gameplay::Locations
