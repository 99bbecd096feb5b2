#pragma once
// The fire wagon: two water cannons that turn towards a target and spray further the farther it is.
#include "platform/core/Component.h"
#include "train/wagons/special/ISpecialInteractionWagon.h"

#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Game::Runtime::Gameplay::Train {

class BlinkerOnWagon;

class FireInteractWagon final : public Engine::Component, public ISpecialInteractionWagon {
public:
    struct Brandspout {
        Engine::Transform* Body = nullptr;
        Engine::GameObject* WaterVfx = nullptr;  // the jet, stretched along its local z
    };

    bool _isCanInteractWithPassengers = false;
    std::vector<Brandspout> _brandspouts;
    BlinkerOnWagon* _blinkers = nullptr;

    bool IsCanInteractWithPassengers() const override { return _isCanInteractWithPassengers; }
    Data::SpecialWagonType WagonType() const override { return Data::SpecialWagonType::Fire; }
    void Init(Engine::Di::Container& container) override { _diContainer = &container; }
    void ActivateSpecialElements() override;
    void InteractCompleted() override { SetJets(false); }
    void InjectDependencies(Engine::Di::Container& container) override { Init(container); }

    Engine::Transform* CameraTarget() const { return _cameraTarget; }
    void SetInteractTarget(const Engine::Transform& target);
    // The jet's length factor for a horizontal distance to the target.
    static float JetFactor(float distance);

protected:
    void Awake() override;

private:
    void SetJets(bool on);

    Engine::Transform* _cameraTarget = nullptr;
    Engine::Di::Container* _diContainer = nullptr;
};

}  // namespace Game::Runtime::Gameplay::Train
