#pragma once
// A HUD widget that the gameplay screen places once per frame, after everything has moved.
namespace Game::Runtime::UI {

class IUpdatableWidget {
public:
    virtual ~IUpdatableWidget() = default;
    virtual void OnUpdate() = 0;
    // True when its motion builds on every frame (a smoothed follow): it is placed each frame even
    // while nothing reads the UI; the others are placed when the UI is next brought up to date.
    virtual bool FollowsOverFrames() const { return false; }
};

}  // namespace Game::Runtime::UI
