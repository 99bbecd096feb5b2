/*
 * Connects the HUD and the touches to the train for as long as the driving state is current.
 * OnEnter shows the HUD, subscribes to its buttons and the input, turns on the follow camera and
 * lets the train move; OnExit takes back the movement and the subscriptions. A press begins a move
 * through MoveTrain and its release ends it through ResetMove.
 */
#include "train/input/TrainControlState.h"

#include "shared/analytics/GameAnalyticsService.h"
#include "shared/input/InputHandler.h"
#include "train/TrainController.h"
#include "train/input/LocationMapState.h"
#include "train/input/MapOverviewState.h"
#include "train/input/PlayerController.h"
#include "train/ITrainHud.h"
#include "train/input/IGameModeButtons.h"
#include "world/camera/VirtualCameraController.h"
#include "world/map/MapController.h"

namespace Game::Runtime::Gameplay::Player::FSM::State {

void TrainControlState::OnEnter() {
    _active = true;
    auto* screen = _context.GameplayScreen;
    if (screen) screen->ShowMainUI();
    // Without a HUD or its buttons the state still drives, but offers no way to the other views.
    if (auto* buttons = screen ? screen->ModeButtons() : nullptr) {
        buttons->SetTrainGameModeView();
        _buttons += buttons->GameModePressEvent().Subscribe([this] {
            Services::Analytics::GameAnalyticsService::Instance().OnOverviewButtonClicked();
            if (_context.Switcher) _context.Switcher->SwitchState<MapOverviewState>();
        });
        _buttons += buttons->SelectLocationPressEvent().Subscribe([this] {
            Services::Analytics::GameAnalyticsService::Instance().OnLocationMenuButtonClicked();
            if (_context.Switcher) _context.Switcher->SwitchState<LocationMapState>();
        });
    }
    if (_context.MapController) _context.MapController->SetActiveOverviewMode(false);
    AddInputActions();
    if (_context.CameraController) _context.CameraController->ActiveFollowCamera();
    // A train that is waiting for a path to be selected is not set moving here, so returning from
    // another view does not start it before the choice is made.
    const bool selecting = _context.MapController && _context.MapController->GetPathManager().IsTrainInSelectingPath();
    if (!selecting && _context.TrainController) _context.TrainController->SetActiveMoving(true);
}

void TrainControlState::OnExit() {
    if (_context.TrainController) _context.TrainController->SetActiveMoving(false);
    _buttons.Clear();
    RemoveInputActions();
    _active = false;
}

void TrainControlState::AddInputActions() {
    // Old handlers go first, so calling this again cannot make one touch start the move twice.
    _inputActions.Clear();
    if (!_context.Input) return;
    _inputActions += _context.Input->OnClick.Subscribe([this](glm::vec3) { MoveTrain(); });
    _inputActions += _context.Input->OnPointerUp.Subscribe([this](glm::vec3) { ResetMove(); });
}

void TrainControlState::RemoveInputActions() { _inputActions.Clear(); }

void TrainControlState::MoveTrain() {
    // In idle mode touches have no effect on the train; ResetMove has the same condition.
    if (_context.TrainController && !_context.TrainController->IsIdleMode()) _context.TrainController->Move();
}

void TrainControlState::ResetMove() {
    if (_context.TrainController && !_context.TrainController->IsIdleMode()) _context.TrainController->ResetMove();
}

}  // namespace Game::Runtime::Gameplay::Player::FSM::State
