#pragma once
// Holds the driving mode, switches the train first and then tells everyone. Not saved: every
// gameplay scene starts in Manual.
#include "platform/di/Hooks.h"
#include "train/mode/IGameModeSwitcher.h"

namespace Game::Runtime::Gameplay::GameMode {

class GameModeSwitcher final : public IGameModeSwitcher, public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<IGameModeSwitcher, Engine::Di::IDisposable>;

    GameMode CurrentMode() const override { return _currentMode; }
    void SwitchTo(GameMode mode) override;
    void Init(Train::TrainController& train) override;
    void Dispose() override { OnModeChanged.Clear(); }

private:
    GameMode _currentMode = GameMode::Manual;
    Train::TrainController* _train = nullptr;
};

}  // namespace Game::Runtime::Gameplay::GameMode
