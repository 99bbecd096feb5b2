/*
 * Stores a new mode, passes it to the train if there is one, then raises the event, so listeners
 * already read the new mode.
 */
#include "train/mode/GameModeSwitcher.h"

#include "train/TrainController.h"

namespace Game::Runtime::Gameplay::GameMode {

void GameModeSwitcher::Init(Train::TrainController& train) {
    _train = &train;
    SwitchTo(_currentMode);
}

void GameModeSwitcher::SwitchTo(GameMode mode) {
    if (mode == _currentMode) return;
    _currentMode = mode;
    if (_train) _train->SetIdleMode(mode == GameMode::Idle);
    OnModeChanged(mode);
}

}  // namespace Game::Runtime::Gameplay::GameMode
