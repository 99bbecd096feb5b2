/*
 * Describes the ambulance to the code that handles special wagons through their common interface,
 * and leaves the flashing to a separate blinker component.
 */
#pragma once
// The ambulance: its signal lights flash while it is shown.
#include "platform/core/Component.h"
#include "train/wagons/special/ISpecialInteractionWagon.h"

namespace Game::Runtime::Gameplay::Train {

class BlinkerOnWagon;

class AmbulanceInteractionWagon final : public Engine::Component, public ISpecialInteractionWagon {
public:
    bool _isCanInteractWithPassengers = false;
    // May be null, in which case activation does nothing.
    BlinkerOnWagon* _blinkers = nullptr;

    bool IsCanInteractWithPassengers() const override { return _isCanInteractWithPassengers; }
    Data::SpecialWagonType WagonType() const override { return Data::SpecialWagonType::Ambulance; }
    void Init(Engine::Di::Container& container) override { _diContainer = &container; }
    void ActivateSpecialElements() override;
    void InteractCompleted() override {}
    // Injection doubles as Init, so the container is stored without a separate call.
    void InjectDependencies(Engine::Di::Container& container) override { Init(container); }

private:
    Engine::Di::Container* _diContainer = nullptr;
};

}  // namespace Game::Runtime::Gameplay::Train
