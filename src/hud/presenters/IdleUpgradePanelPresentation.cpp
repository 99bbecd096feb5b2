/*
 * Listens for driving mode switches and shows or hides the upgrade row to match. The row is looked
 * up once in the constructor, and each switch then works through that handle.
 */
#include "hud/presenters/IdleUpgradePanelPresentation.h"

#include "platform/core/GameObject.h"
#include "train/mode/IAutoModeVariantProvider.h"
#include "train/mode/IGameModeSwitcher.h"
#include "train/nitro/NitroService.h"
#include "hud/GameplayScreen.h"
#include "hud/windows/progress/UpgradeStatsView.h"

namespace Game::Runtime::UI {

using Gameplay::GameMode::GameMode;

// Members are initialized in declaration order, so _gameplayScreen must stay declared before
// _panel, which searches it. Inactive objects are included so that a hidden row is found too.
IdleUpgradePanelPresentation::IdleUpgradePanelPresentation(Gameplay::GameMode::IGameModeSwitcher& switcher,
                                                           GameplayScreen& gameplayScreen,
                                                           Services::Currency::NitroService& nitroService,
                                                           Gameplay::GameMode::IAutoModeVariantProvider& autoModeVariantProvider)
    : _switcher(switcher),
      _gameplayScreen(gameplayScreen),
      _nitroService(nitroService),
      _autoModeVariantProvider(autoModeVariantProvider),
      _panel(_gameplayScreen.gameObject().GetComponentInChildren<UpgradeStatsView>(/*includeInactive=*/true)) {
    _modeSubscription = _switcher.OnModeChanged.Subscribe([this](GameMode mode) { OnModeChanged(mode); });
}

void IdleUpgradePanelPresentation::OnModeChanged(GameMode mode) {
    auto* panel = _panel.Get();
    if (!panel) return;
    if (mode != GameMode::Idle) {
        panel->HideForIdle();
        return;
    }
    // Outside variant B the row always shows in idle; in variant B it needs nitro, and with none
    // this call changes nothing.
    if (!_autoModeVariantProvider.IsVariantB() || _nitroService.HasNitro()) panel->ShowForIdle();
}

}  // namespace Game::Runtime::UI
