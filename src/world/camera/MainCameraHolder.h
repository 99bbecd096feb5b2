#pragma once
// The scene's main camera, for whoever needs to film or project through it.
#include "platform/di/Hooks.h"
#include "platform/render/Camera.h"
#include "ui/widgets/IWorldCamera.h"

namespace Game::Runtime::Gameplay::World {

class MainCameraHolder final : public ::Game::Runtime::UI::IWorldCamera {
public:
    using DiInterfaces = Engine::Di::Interfaces<::Game::Runtime::UI::IWorldCamera>;
    explicit MainCameraHolder(Engine::Camera& camera) : _camera(camera) {}
    Engine::Camera& Camera() const override { return _camera; }

private:
    Engine::Camera& _camera;
};

}  // namespace Game::Runtime::Gameplay::World
