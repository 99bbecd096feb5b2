/*
 * Polls the rest of the game every tick and hands the controller one paused flag. IsBusyElsewhere
 * stops at the first reason it finds, so later checks, and the lookups they need, run only when
 * the earlier ones pass. SetPaused ignores an unchanged value, which makes the constant polling
 * harmless.
 */
#include "train/tapfever/TapFeverPauseSystem.h"

#include "platform/di/Container.h"
#include "train/TrainController.h"
#include "train/autopilot/PlayerViewState.h"
#include "train/tapfever/TapFeverController.h"
#include "customization/CustomizationPresenter.h"
#include "ui/windows/WindowManager.h"
#include "hud/GameplayScreen.h"
#include "hud/windows/progress/StationMenuPopup.h"
#include "economy/ui/shop/ShopWindow.h"

namespace Game::Runtime::Systems::TapFever {

TapFeverPauseSystem::TapFeverPauseSystem(Gameplay::GameMode::TapFever::TapFeverController& controller,
                                         UI::WindowManager& windowManager,
                                         Gameplay::Player::PlayerController& playerController,
                                         UI::GameplayScreen& gameplayScreen,
                                         Gameplay::Customization::CustomizationPresenter& customizationPresenter,
                                         Engine::Di::Container& diContainer)
    : _controller(controller),
      _windowManager(windowManager),
      _playerController(playerController),
      _gameplayScreen(gameplayScreen),
      _customizationPresenter(customizationPresenter),
      _diContainer(diContainer) {}

void TapFeverPauseSystem::Tick() { _controller.SetPaused(IsBusyElsewhere()); }

bool TapFeverPauseSystem::IsBusyElsewhere() {
    if (!Gameplay::GameMode::Autopilot::IsPlayerDriving(_playerController)) return true;
    if (auto* shop = _gameplayScreen.Shop(); shop && shop->IsOpen()) return true;
    // The menu is looked up on demand and its handle kept; while the handle is empty, the lookup
    // is repeated on each call that gets this far. A menu that cannot be resolved counts as
    // closed.
    if (!_stationMenu) _stationMenu = Engine::Handle<UI::StationMenuPopup>(_diContainer.TryResolve<UI::StationMenuPopup>());
    if (auto* menu = _stationMenu.Get(); menu && menu->IsOpen()) return true;
    if (!_windowManager.IsAllWindowsClosed()) return true;
    if (_customizationPresenter.IsPresenting()) return true;
    if (!_trainController) _trainController = _diContainer.TryResolve<Gameplay::Train::TrainController>();
    const Gameplay::Train::TrainController* train = _trainController.Get();
    // With no train resolved the answer is false, so a missing train does not pause tap fever.
    return train && (train->IsMovementLocked() || train->IdlePaused());
}

}  // namespace Game::Runtime::Systems::TapFever
