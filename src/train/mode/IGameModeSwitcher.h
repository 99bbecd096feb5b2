/*
 * Reads and changes the driving mode, with an event for those who follow it. The train is handed
 * over through Init, apart from construction.
 */
#pragma once
#include "platform/core/Event.h"
#include "train/mode/GameMode.h"

namespace Game::Runtime::Gameplay::Train {
class TrainController;
}

namespace Game::Runtime::Gameplay::GameMode {

class IGameModeSwitcher {
public:
    virtual ~IGameModeSwitcher() = default;
    virtual GameMode CurrentMode() const = 0;
    virtual void SwitchTo(GameMode mode) = 0;
    virtual void Init(Train::TrainController& train) = 0;

    Engine::Event<GameMode> OnModeChanged;
};

}  // namespace Game::Runtime::Gameplay::GameMode
