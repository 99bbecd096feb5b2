#pragma once
// The crane wagon: its arm swings a pallet off the wagon as the quest's progress grows; the arm
// never swings back.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "train/wagons/special/ISpecialInteractionWagon.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Game::Runtime::Gameplay::Train {

class CraneInteractWagon final : public Engine::Component, public ISpecialInteractionWagon {
public:
    static constexpr int32_t _maxFrameUploadAnimation = 60;
    static constexpr int32_t _targetFrameToResetPallet = 36;

    bool _isCanInteractWithPassengers = false;
    Engine::Transform* _arm = nullptr;       // turns about its vertical axis as the upload runs
    Engine::Transform* _itemRoot = nullptr;  // parent of the carried pallet

    bool IsCanInteractWithPassengers() const override { return _isCanInteractWithPassengers; }
    Data::SpecialWagonType WagonType() const override { return Data::SpecialWagonType::Crane; }
    void Init(Engine::Di::Container&) override {}
    void ActivateSpecialElements() override {}
    void InteractCompleted() override {}

    Engine::Transform* CameraTarget() const { return _cameraTarget; }
    void PrepareCrane(bool uploadToRight);
    void SetProgress(float progress);
    float CurrentProgress() const { return _currentProgress; }
    Engine::GameObject* ReleasedPallet() const { return _pallet.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply(float value);

    Engine::Transform* _cameraTarget = nullptr;
    Engine::Handle<Engine::GameObject> _pallet;
    float _currentProgress = 0.0f;
    float _targetProgressToResetPallet = 0.6f;
    float _side = 1.0f;
};

}  // namespace Game::Runtime::Gameplay::Train
