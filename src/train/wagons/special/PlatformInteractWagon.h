#pragma once
// The flat cargo wagon: it carries the quest item put on its spawn point.
#include "platform/core/Component.h"
#include "train/wagons/special/ISpecialInteractionWagon.h"

namespace Engine {
class GameObject;
}

namespace Game::Runtime::Gameplay::Train {

class PlatformInteractWagon final : public Engine::Component, public ISpecialInteractionWagon {
public:
    bool _isCanInteractWithPassengers = false;

    bool IsCanInteractWithPassengers() const override { return _isCanInteractWithPassengers; }
    Data::SpecialWagonType WagonType() const override { return Data::SpecialWagonType::Platform; }
    void Init(Engine::Di::Container&) override {}
    void ActivateSpecialElements() override {}
    void InteractCompleted() override {}
    // The item under the wagon, or none.
    Engine::GameObject* GetShipment() const;
};

}  // namespace Game::Runtime::Gameplay::Train
