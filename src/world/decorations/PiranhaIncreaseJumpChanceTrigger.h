#pragma once
// By a river: while any part of the train is near, the river's piranhas leap across far more
// often; once it has gone they go back to their own chance. It listens from its first frame, so
// its builder fills the fields after adding it.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <vector>

namespace Game::Runtime::Gameplay::World {

class PiranhaController;
class TrainTrigger;

class PiranhaIncreaseJumpChanceTrigger final : public Engine::Component {
public:
    TrainTrigger* _trainTrigger = nullptr;
    std::vector<PiranhaController*> _piranhas;
    float _trainChance = 0.9f;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnTrainEnter();
    void OnTrainExit();

    Engine::Subscription _enterSubscription;
    Engine::Subscription _exitSubscription;
};

}  // namespace Game::Runtime::Gameplay::World
