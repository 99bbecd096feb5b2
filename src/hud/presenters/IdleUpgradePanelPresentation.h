#pragma once
// Moves the HUD's upgrade row with the driving mode: lowered on screen while the autopilot
// drives, back under the depots' control in manual driving. In the nitro variant an empty tank
// leaves the row where it is (the refill offer comes first).
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/di/Hooks.h"
#include "train/mode/GameMode.h"

namespace Game::Runtime::Gameplay::GameMode {
class IAutoModeVariantProvider;
class IGameModeSwitcher;
}
namespace Game::Runtime::Services::Currency {
class NitroService;
}

namespace Game::Runtime::UI {

class GameplayScreen;
class UpgradeStatsView;

class IdleUpgradePanelPresentation final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;

    IdleUpgradePanelPresentation(Gameplay::GameMode::IGameModeSwitcher& switcher, GameplayScreen& gameplayScreen,
                                 Services::Currency::NitroService& nitroService,
                                 Gameplay::GameMode::IAutoModeVariantProvider& autoModeVariantProvider);

    void OnModeChanged(Gameplay::GameMode::GameMode mode);
    void Dispose() override { _modeSubscription = {}; }

private:
    Gameplay::GameMode::IGameModeSwitcher& _switcher;
    GameplayScreen& _gameplayScreen;
    Services::Currency::NitroService& _nitroService;
    Gameplay::GameMode::IAutoModeVariantProvider& _autoModeVariantProvider;
    // The screen's row, found once: the screen is built before this and keeps its row for the
    // scene's life, and a search of the whole screen at every switch cost the tap's frame.
    Engine::Handle<UpgradeStatsView> _panel;
    Engine::Subscription _modeSubscription;
};

}  // namespace Game::Runtime::UI
