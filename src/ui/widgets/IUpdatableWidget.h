#pragma once
// A HUD widget that the gameplay screen places once per frame, after everything has moved.
namespace Game::Runtime::UI {

class IUpdatableWidget {
public:
    virtual ~IUpdatableWidget() = default;
    virtual void OnUpdate() = 0;
};

}  // namespace Game::Runtime::UI
