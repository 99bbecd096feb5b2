#pragma once
// A quest actor as the gameplay screen sees it: its status widget, and the event that it is gone.
#include "platform/core/Event.h"

namespace Game::Runtime::Gameplay::Units {

class ActorInfoWidget;

class IActorView {
public:
    virtual ~IActorView() = default;
    virtual ActorInfoWidget* Widget() const = 0;
    Engine::Event<IActorView&> OnViewReclaimEvent;
};

}  // namespace Game::Runtime::Gameplay::Units
