#pragma once
// The capacity booster's passenger wagon, in the look of the current location.
#include "platform/core/Component.h"
#include "train/wagons/special/ISpecialInteractionWagon.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Game::Runtime::Gameplay::Train {

class AddictivePassengersWagon final : public Engine::Component, public ISpecialInteractionWagon {
public:
    struct Model {
        int32_t Id = 0;
        Engine::GameObject* View = nullptr;
    };

    bool _isCanInteractWithPassengers = true;
    std::vector<Model> _models;

    bool IsCanInteractWithPassengers() const override { return _isCanInteractWithPassengers; }
    Data::SpecialWagonType WagonType() const override { return Data::SpecialWagonType::RainbowPassengers; }
    void Init(Engine::Di::Container& container) override;
    void ActivateSpecialElements() override {}
    void InteractCompleted() override {}
    void InjectDependencies(Engine::Di::Container& container) override { Init(container); }
    // The model for a location index: its own, else the first.
    void ShowModelFor(int32_t locationIndex);
};

}  // namespace Game::Runtime::Gameplay::Train
