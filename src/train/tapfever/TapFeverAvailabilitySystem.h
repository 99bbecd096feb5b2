#pragma once
// Tap fever opens after 30 s of idle play (counted per scene until the flag is stored) and is
// available only in idle mode, with the remote switch on.
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "train/mode/GameMode.h"

#include <string_view>

namespace Game::Runtime::Gameplay::GameMode {
class IGameModeSwitcher;
namespace TapFever {
class TapFeverController;
}
}  // namespace Game::Runtime::Gameplay::GameMode

namespace Game::Runtime::Systems::TapFever {

class TapFeverAvailabilitySystem final : public Engine::Di::IInitializable,
                                         public Engine::Di::IDisposable,
                                         public Engine::Di::ITickable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IInitializable, Engine::Di::IDisposable, Engine::Di::ITickable>;
    static constexpr std::string_view UnlockedKey = "tap_fever_unlocked";
    static constexpr float UnlockDurationSeconds = 30.0f;

    TapFeverAvailabilitySystem(Gameplay::GameMode::TapFever::TapFeverController& controller,
                               Gameplay::GameMode::IGameModeSwitcher& switcher);

    void Initialize() override;
    void Dispose() override { _modeSubscription = {}; }
    void Tick() override;
    void Step(float dt);
    bool IsUnlocked() const { return _unlocked; }

private:
    void Apply(Gameplay::GameMode::GameMode mode);
    void Unlock();

    Gameplay::GameMode::TapFever::TapFeverController& _controller;
    Gameplay::GameMode::IGameModeSwitcher& _switcher;
    bool _unlocked = false;
    float _elapsed = 0.0f;
    Engine::Subscription _modeSubscription;
};

}  // namespace Game::Runtime::Systems::TapFever
