#pragma once
// A full-screen window (the shop, the depot, the leaderboard's unlocked window): not a queued
// window; it says when it opens and closes.
#include "platform/core/Event.h"

namespace Engine {
class Transform;
}

namespace Game::Runtime::UI {

class IFullscreenWindow {
public:
    virtual ~IFullscreenWindow() = default;
    virtual Engine::Transform& Transform() = 0;
    Engine::Event<IFullscreenWindow&> Opened;
    Engine::Event<> Closed;
};

}  // namespace Game::Runtime::UI
