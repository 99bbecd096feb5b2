#pragma once
// The camera's follow and look points of the train: they ride on the leading wagon and slide back
// along the train as it grows, so the follow camera keeps the whole train in view.
#include "frame/config/TrainConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Transform.h"

namespace Game::Runtime::Gameplay::Train {

class TrainController;

class TrainControllerView : public Engine::Component {
public:
    Engine::Transform* FollowPoint = nullptr;
    Engine::Transform* LookPoint = nullptr;

    void Init(const Data::Configs::TrainConfig::ViewConfig& config, TrainController& train);
    void SetFrontWagon(Engine::Transform& wagon);
    void SetTrainLengthProgress(float progress, bool reversed);
    static void SetPointProgress(Engine::Transform& point, float progress, float minZ, float maxZ);

protected:
    void Awake() override;

private:
    Data::Configs::TrainConfig::ViewConfig _config;
    Engine::Subscription _sizeSubscription;
    float _progress = 0.0f;
    bool _reversed = false;
};

}  // namespace Game::Runtime::Gameplay::Train
