#pragma once
// The depot switches the gameplay camera through the camera rig.
#include "customization/IMainCameraGate.h"
#include "world/camera/VirtualCameraController.h"

namespace Game::Runtime::Boot {

class MainCameraGateAdapter final : public Gameplay::Customization::IMainCameraGate {
public:
    explicit MainCameraGateAdapter(Gameplay::World::VirtualCameraController& rig) : _rig(rig) {}
    void SetCameraActive(bool active) override { _rig.SetCameraActive(active); }

private:
    Gameplay::World::VirtualCameraController& _rig;
};

}  // namespace Game::Runtime::Boot
