#pragma once
// The locations map's screen as the player's view opens it: shown in place of the gameplay
// screen until its exit is pressed.
#include "platform/core/Event.h"

namespace Game::Runtime::Gameplay::Train {

class ILocationMapView {
public:
    virtual ~ILocationMapView() = default;
    virtual void ShowMapScreen() = 0;
    virtual void HideMapScreen() = 0;
    virtual Engine::Event<>& ExitPressEvent() = 0;
};

}  // namespace Game::Runtime::Gameplay::Train
