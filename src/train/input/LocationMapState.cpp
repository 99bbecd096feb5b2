#include "train/input/LocationMapState.h"

#include "flow/locations/LocationMapController.h"
#include "platform/di/Container.h"
#include "train/input/PlayerController.h"
#include "train/input/TrainControlState.h"
#include "hud/GameplayScreen.h"
#include "hud/HudManager.h"
#include "hud/LocationMapScreen.h"

namespace Game::Runtime::Gameplay::Player::FSM::State {

LocationMapState::LocationMapState(const Context& context) : GameState(context) {
    if (auto* container = context.Container) {
        _hud = container->TryResolve<UI::HudManager>();
        _locationMapController = container->TryResolve<Systems::LocationMapController>();
    }
}

void LocationMapState::OnEnter() {
    if (_context.GameplayScreen) _context.GameplayScreen->Hide();
    auto* screen = _hud ? _hud->LocationMap() : nullptr;
    if (screen) {
        screen->Show();
        _exitPress = screen->OnExitPress.Subscribe([this] { CloseLocationMapView(); });
    }
    if (_locationMapController) _locationMapController->Show();
}

void LocationMapState::OnExit() { _exitPress = {}; }

void LocationMapState::CloseLocationMapView() {
    if (_context.GameplayScreen) _context.GameplayScreen->Show();
    if (auto* screen = _hud ? _hud->LocationMap() : nullptr) screen->Hide();
    if (_locationMapController) _locationMapController->Hide();
    if (_context.Switcher) _context.Switcher->SwitchState<TrainControlState>();
}

}  // namespace Game::Runtime::Gameplay::Player::FSM::State
