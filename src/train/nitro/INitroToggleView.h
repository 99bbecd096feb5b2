#pragma once
// The idle toggle on the gameplay screen as the nitro controller drives it, in either look (the
// fuel gauge or the AUTO switch): a press runs the click action, the toggle shows whether the
// train drives itself, and it goes back to its pool when the controller builds a new one.
#include <functional>

namespace Game::Runtime::Gameplay::GameMode::Nitro {

class INitroToggleView {
public:
    virtual ~INitroToggleView() = default;
    virtual void SetClickAction(std::function<void()> onClick) = 0;
    virtual void SetActiveState(bool on) = 0;
    // As a tap on the toggle does it.
    virtual void PressButton() = 0;
    virtual void Reclaim() = 0;
};

}  // namespace Game::Runtime::Gameplay::GameMode::Nitro
