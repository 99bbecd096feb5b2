#pragma once
// What the depot's showcase needs of the gameplay camera: to switch it off while the showcase
// films and on again after.
namespace Game::Runtime::Gameplay::World {

class IMainCameraGate {
public:
    virtual ~IMainCameraGate() = default;
    virtual void SetCameraActive(bool active) = 0;
};

}  // namespace Game::Runtime::Gameplay::World
