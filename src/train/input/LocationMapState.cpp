/*
 * Swaps the gameplay screen for the locations map on entry and swaps it back when the exit press
 * calls CloseLocationMapView, which then switches to the driving state. Both map services are
 * optional, and the missing ones are skipped.
 */
#include "train/input/LocationMapState.h"

#include "flow/locations/LocationMapController.h"
#include "platform/di/Container.h"
#include "train/input/PlayerController.h"
#include "train/input/TrainControlState.h"
#include "train/ITrainHud.h"
#include "train/input/ILocationMapView.h"

namespace Game::Runtime::Gameplay::Player::FSM::State {

LocationMapState::LocationMapState(const Context& context) : GameState(context) {
    if (auto* container = context.Container) {
        _locationMap = container->TryResolve<Train::ILocationMapView>();
        _locationMapController = container->TryResolve<Systems::LocationMapController>();
    }
}

void LocationMapState::OnEnter() {
    if (_context.GameplayScreen) _context.GameplayScreen->HideScreen();
    if (auto* screen = _locationMap) {
        screen->ShowMapScreen();
        // The callback captures this, so the subscription must not outlive the state; OnExit drops
        // it.
        _exitPress = screen->ExitPressEvent().Subscribe([this] { CloseLocationMapView(); });
    }
    if (_locationMapController) _locationMapController->Show();
}

// Only the subscription ends here; restoring the screens belongs to CloseLocationMapView.
void LocationMapState::OnExit() { _exitPress = {}; }

void LocationMapState::CloseLocationMapView() {
    if (_context.GameplayScreen) _context.GameplayScreen->ShowScreen();
    if (auto* screen = _locationMap) screen->HideMapScreen();
    if (_locationMapController) _locationMapController->Hide();
    // Switching comes last, once the gameplay screen is back and the map is hidden.
    if (_context.Switcher) _context.Switcher->SwitchState<TrainControlState>();
}

}  // namespace Game::Runtime::Gameplay::Player::FSM::State
