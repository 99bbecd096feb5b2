#pragma once
// Turns holding the screen in idle mode into draining the tap-fever meter; the bonuses apply
// while a hold drains energy that is not yet gone. Availability and pause come from the systems.
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

#include <memory>

namespace Game::Inputs {
class InputHandler;
}
namespace Game::Runtime::Systems {
class TutorialService;
}
namespace Game::Runtime::Systems::TapFever {
class TapFeverSystem;
}

namespace Game::Runtime::Gameplay::GameMode::TapFever {

class TapFeverController : public Engine::Di::ITickable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::ITickable>;
    static constexpr const char* TutorialStep = "TapFeverTutorialStep";

    TapFeverController(Systems::TapFever::TapFeverSystem& system, Inputs::InputHandler& input,
                       Systems::TutorialService& tutorialService);

    void Tick() override;

    bool IsAvailable() const { return _isAvailable; }
    bool IsPaused() const { return _isPaused; }
    bool IsActive() const { return _isActive; }
    bool IsSucking() const { return _isDraining; }

    void SetAvailable(bool available);
    void SetPaused(bool paused);
    void Stop();
    void SetSucking(bool draining);
    void SetActive(bool active) { _isActive = active; }

    Engine::Event<bool> AvailabilityChanged;
    Engine::Event<bool> DrainingChanged;

private:
    void TryShowTutorial();

    Systems::TapFever::TapFeverSystem& _system;
    Inputs::InputHandler& _input;
    Systems::TutorialService& _tutorialService;
    bool _isAvailable = false;
    bool _isPaused = false;
    bool _isActive = false;
    bool _tutorialLaunched = false;
    bool _isDraining = false;
    // Guards the tutorial run against a controller that went with its scene.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Runtime::Gameplay::GameMode::TapFever
