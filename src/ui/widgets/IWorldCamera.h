#pragma once
// The camera the world is filmed through, for what the HUD places over world points (widgets,
// floating texts). The world's camera holder implements it; the composition binds it.

namespace Engine {
class Camera;
}

namespace Game::Runtime::UI {

class IWorldCamera {
public:
    virtual ~IWorldCamera() = default;
    virtual Engine::Camera& Camera() const = 0;
};

}  // namespace Game::Runtime::UI
