#pragma once
// The HUD's button bar as the player's views use it: it shows the buttons of the train view or
// of the overview map, and raises the presses that switch between the views.
#include "platform/core/Event.h"

namespace Game::Runtime::Gameplay::Train {

class IGameModeButtons {
public:
    virtual ~IGameModeButtons() = default;
    virtual void SetTrainGameModeView() = 0;
    virtual void SetMapGameModeView() = 0;
    virtual Engine::Event<>& GameModePressEvent() = 0;
    virtual Engine::Event<>& SelectLocationPressEvent() = 0;
};

}  // namespace Game::Runtime::Gameplay::Train
