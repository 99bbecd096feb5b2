#pragma once
// A location's exit (and its way back in): closed until activated, with barriers standing in
// front of it; once open, its trigger watches for the train. The train inside an open gate makes
// the gate available, and the leave button over it (the HUD's exit widget) asks to leave; the
// trigger itself moves nobody. Its look, closed and open, is the view on the same object.
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

#include <functional>
#include <string>
#include <vector>

namespace Game::Runtime::Gameplay::Locations {

class LocationExitManager : public Engine::Component {
public:
    // The sign over the gate: the location it leads to.
    std::string NextLocationName;
    // The location instance it leads to (absolute index in the chain), set when the world starts;
    // -1 while it leads nowhere.
    int32_t NextLocationIndex = -1;
    // The trigger: a box round the gate, half sizes across, up and along the track (local space),
    // and where the train is. It watches only while the gate is active.
    glm::vec3 TriggerHalfExtents{7.0f, 8.0f, 22.0f};
    std::function<glm::vec3()> TrainPoint;
    // Where the sign and its button hang from: the arch's beam.
    float WidgetHeight = 7.6f;

    bool IsActive() const { return _isActive; }
    // Opens the gate once: at once (a location loaded complete), or with the view's rising show.
    void TryActivate();
    Engine::Task<void> TryActivateAsync();
    // The view's pieces that stand while the gate is closed (none without a view).
    std::vector<Engine::GameObject*> GetNotActiveDecorations() const;
    glm::vec3 WidgetPosition() const;
    // An open gate with the train inside, that the player has not left by yet.
    bool IsAvailable() const { return _isActive && _trainInside && !_isPlayerLeaveLocation; }
    void UpdateState() { OnChangeActiveStateEvent.Invoke(*this); }
    // The player asked to leave here. Does nothing unless available; a gate that leads nowhere
    // keeps the train here.
    void LeaveLocation();

    Engine::Event<int32_t> PlayerExitLocationEvent;
    Engine::Event<LocationExitManager&> OnChangeActiveStateEvent;

protected:
    void Update() override;

private:
    class LocationExitView* View() const;

    bool _isActive = false;
    bool _trainInside = false;
    bool _isPlayerLeaveLocation = false;
    bool _reportedNowhere = false;
};

}  // namespace Game::Runtime::Gameplay::Locations
