#pragma once
// How a gate looks closed and open: the barriers and dead ends that stand in front of it while it
// is closed, and the flags and bunting that come up out of the ground when it opens.
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <vector>

namespace Game::Runtime::Gameplay::Locations {

class LocationExitView : public Engine::Component {
public:
    // How far the open-state pieces sink before they come up, and overshoot when they do.
    static constexpr float RiseDepth = 2.0f;
    static constexpr float RiseStepSeconds = 0.25f;
    static constexpr float SettleSeconds = 1.0f;

    // Shown while the gate is closed (the exit line's dead ends carry their level).
    std::vector<Engine::GameObject*> NotActiveDecorations;
    // Shown once it is open.
    std::vector<Engine::GameObject*> ActiveDecorations;

    // Closed: barriers up, the open-state pieces hidden.
    void ShowClosed();
    // Open at once, every piece where it stands.
    void Activate();
    // Open with a show: the pieces sink out of sight, spring up past their place and settle on it;
    // finishes a moment after they land.
    Engine::Task<void> ActivateAsync(Engine::CancellationToken token);
};

}  // namespace Game::Runtime::Gameplay::Locations
