#pragma once
// The screen's forward/reverse switch as the train drives it: a tap asks to turn the train round,
// the train shows which way it faces, and guidance pulses a hint over it while its way starts
// behind the train.
#include "platform/core/Event.h"

namespace Game::Runtime::Gameplay::Train {

class IDirectionControl {
public:
    virtual ~IDirectionControl() = default;
    virtual Engine::Event<>& ToggleEvent() = 0;
    virtual void ToggleDirection(bool reversed) = 0;
    virtual void ShowClickAnimation() = 0;
    virtual void HideClickAnimation() = 0;
};

}  // namespace Game::Runtime::Gameplay::Train
