/*
 * Each tick turns the press state into drain or refill orders for the energy system, which does
 * the metering itself. Availability and pause arrive through setters that ignore repeated values,
 * and losing either permission stops the drain at once. Tick calls SetSucking, which raises
 * DrainingChanged only on a real change.
 */
#include "train/tapfever/TapFeverController.h"

#include "flow/tutorial/TutorialService.h"
#include "platform/async/Async.h"
#include "shared/input/InputHandler.h"
#include "train/tapfever/TapFeverSystem.h"

namespace Game::Runtime::Gameplay::GameMode::TapFever {

TapFeverController::TapFeverController(Systems::TapFever::TapFeverSystem& system, Inputs::InputHandler& input,
                                       Systems::TutorialService& tutorialService)
    : _system(system), _input(input), _tutorialService(tutorialService) {}

void TapFeverController::Tick() {
    if (_isAvailable && !_isPaused) {
        SetSucking(_input.IsPressed && !_system.IsEmpty());
        if (!_input.IsPressed) {
            Stop();
            return;
        }
        // Drain is ordered even at zero energy, so a hold kept on an empty meter holds off the
        // refill until release, pause or loss of availability.
        _system.Drain();
        _isActive = !_system.IsEmpty();
        return;
    }
    SetSucking(false);
}

void TapFeverController::SetAvailable(bool available) {
    if (available == _isAvailable) return;
    _isAvailable = available;
    // Stopping first lets AvailabilityChanged listeners find the controller already inactive.
    if (!available) Stop();
    AvailabilityChanged(available);
    if (available) TryShowTutorial();
}

void TapFeverController::SetPaused(bool paused) {
    if (paused == _isPaused) return;
    _isPaused = paused;
    if (!paused) return;
    Stop();
    SetSucking(false);
}

void TapFeverController::Stop() {
    _isActive = false;
    _system.Regen();
}

void TapFeverController::SetSucking(bool draining) {
    if (draining == _isDraining) return;
    _isDraining = draining;
    DrainingChanged(draining);
}

void TapFeverController::TryShowTutorial() {
    if (_tutorialLaunched || _tutorialService.IsTutorCompleted(TutorialStep)) return;
    _tutorialLaunched = true;
    std::weak_ptr<bool> alive = _alive;
    // The lambda captures nothing because a coroutine keeps its parameters in its frame, while
    // captures would die with this temporary lambda.
    [](TapFeverController* self, std::weak_ptr<bool> alive, Engine::Task<void> run) -> Engine::Task<void> {
        try {
            co_await std::move(run);
        } catch (const Engine::OperationCanceled&) {
            // Cancelled: a later offer may try again.
            if (alive.lock()) self->_tutorialLaunched = false;
        }
    }(this, alive, _tutorialService.TryShowNonMainTutorial(TutorialStep, true))
        .Forget();
}

}  // namespace Game::Runtime::Gameplay::GameMode::TapFever
