#pragma once
// The part of a special wagon that belongs to one kind: whether it carries passengers and what it
// does when it is shown or when its quest task is done.
#include "frame/constants/SpecialWagonType.h"

namespace Engine::Di {
class Container;
}

namespace Game::Runtime::Gameplay::Train {

class ISpecialInteractionWagon {
public:
    virtual ~ISpecialInteractionWagon() = default;
    virtual bool IsCanInteractWithPassengers() const = 0;
    virtual Data::SpecialWagonType WagonType() const = 0;
    // The scene's container, before anything else is called.
    virtual void Init(Engine::Di::Container& container) = 0;
    virtual void ActivateSpecialElements() = 0;
    virtual void InteractCompleted() = 0;
};

}  // namespace Game::Runtime::Gameplay::Train
