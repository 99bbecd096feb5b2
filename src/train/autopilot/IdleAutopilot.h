#pragma once
// Drives the train in idle mode: once per frame a pass over the ordered rules on one shared
// context, whose commit hands the navigation target and the stop point to the train. Also holds
// the variant in which idle mode is offered.
#include "platform/di/Hooks.h"
#include "train/autopilot/IAutopilotRule.h"
#include "train/mode/IAutoModeVariantProvider.h"
#include "train/mode/GameMode.h"

#include <vector>

namespace Game::Runtime::Gameplay::GameMode {

class IGameModeSwitcher;
namespace Autopilot {
class AutopilotContext;
namespace Rules {
class IAutopilotRule;
}
}  // namespace Autopilot

class IdleAutopilot final : public IAutoModeVariantProvider, public Engine::Di::ITickable, public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<IAutoModeVariantProvider, Engine::Di::ITickable, Engine::Di::IDisposable>;

    IdleAutopilot(IGameModeSwitcher& switcher, Autopilot::AutopilotContext& context,
                  std::vector<Autopilot::Rules::IAutopilotRule*> rules);

    void Tick() override;
    void Dispose() override { _modeSubscription = {}; }
    Data::AutoModeVariant AutoModeVariant() const override { return _autoModeVariant; }

    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }
    bool IsPaused() const { return _isPaused; }
    template <class T>
    void SetRuleLocked(bool locked) {
        for (auto* rule : _rules)
            if (dynamic_cast<T*>(rule)) rule->SetLocked(locked);
    }
    void SetVariant(Data::AutoModeVariant variant);
    const std::vector<Autopilot::Rules::IAutopilotRule*>& Rules() const { return _rules; }
    void RunPass();

private:
    void OnModeChanged(GameMode mode);

    IGameModeSwitcher& _switcher;
    Autopilot::AutopilotContext& _context;
    std::vector<Autopilot::Rules::IAutopilotRule*> _rules;
    std::vector<Autopilot::Rules::IAutopilotRule*> _frameRules;
    Data::AutoModeVariant _autoModeVariant;
    bool _isPaused = false;
    Engine::Subscription _modeSubscription;
};

}  // namespace Game::Runtime::Gameplay::GameMode
