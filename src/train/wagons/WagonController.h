#pragma once
// A passenger wagon of the chain. Its body is a trigger the size of the car, so a road vehicle
// that runs into the side of the train meets this car and not only the locomotive's front; the
// locomotive hands the car its train's world interactor when it couples it.
#include "train/wagons/BaseWagonController.h"
#include "train/wagons/ITrainWagon.h"
#include "train/wagons/ITrainWagonInteractor.h"

namespace Engine {
class BoxCollider;
}

namespace Game::Runtime::Gameplay::Train {

class WagonController : public BaseWagonController, public ITrainWagonInteractor, public ITrainWagon {
public:
    static constexpr float ColliderWidth = 2.6f;  // as wide as the locomotive's body
    static constexpr float ColliderHeight = 3.0f;
    static constexpr float DefaultColliderLength = 4.0f;

    bool IsSpecialWagon() const override { return false; }
    void SetSkin(TrainId id) override;

    // ---- ITrainWagonInteractor ----
    TrainWorldInteractor* TrainInteractor() const override { return _interactor; }
    glm::vec3 Position() const override { return transform().Position(); }

    // ---- ITrainWagon ----
    bool IsMoving() const override;
    bool IsAlive() const override { return _isAlive; }

    // The locomotive couples the car to its train (none: uncoupled).
    void SetInteractor(TrainWorldInteractor* interactor);
    Engine::BoxCollider* Body() const { return _body; }
    // Stretches the body from the car's front point to its back point.
    void FitBody();

protected:
    void Awake() override;
    void OnDestroy() override { _isAlive = false; }

private:
    bool _isAlive = false;
    TrainWorldInteractor* _interactor = nullptr;
    Engine::BoxCollider* _body = nullptr;
};

}  // namespace Game::Runtime::Gameplay::Train
