#pragma once
// Base of the plot buildings whose show starts the moment the building on the same object is
// completed (a wheel that starts turning, water that rises behind a dam).
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Game::Runtime::Gameplay::World {

class AbsSpecialBuilding : public Engine::Component {
public:
    bool completed = false;

protected:
    void Awake() override;
    virtual void OnCompleteBuild() {}

private:
    Engine::Subscription _completeSubscription;
};

}  // namespace Game::Runtime::Gameplay::World
