#pragma once
// The scene's main camera, for whoever needs to film or project through it.
#include "platform/render/Camera.h"

namespace Game::Runtime::Gameplay::World {

class MainCameraHolder {
public:
    explicit MainCameraHolder(Engine::Camera& camera) : _camera(camera) {}
    Engine::Camera& Camera() const { return _camera; }

private:
    Engine::Camera& _camera;
};

}  // namespace Game::Runtime::Gameplay::World
