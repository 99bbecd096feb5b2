#pragma once
// What the depot needs of the gameplay camera: switch it off while the showcase films, and back on.
namespace Game::Runtime::Gameplay::Customization {

struct IMainCameraGate {
    virtual ~IMainCameraGate() = default;
    virtual void SetCameraActive(bool active) = 0;
};

}  // namespace Game::Runtime::Gameplay::Customization
