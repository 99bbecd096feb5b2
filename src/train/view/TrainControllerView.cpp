/*
 * Keeps the last progress and direction, so the two points can be placed again whenever the
 * leading wagon changes. Size events from the train and SetFrontWagon both end in
 * SetTrainLengthProgress.
 */
#include "train/view/TrainControllerView.h"

#include "platform/core/GameObject.h"
#include "train/TrainController.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Train {

void TrainControllerView::Awake() {
    if (!FollowPoint) FollowPoint = &Engine::GameObject::Create("FollowPoint", &transform()).transform();
    if (!LookPoint) LookPoint = &Engine::GameObject::Create("LookPoint", &transform()).transform();
}

void TrainControllerView::Init(const Data::Configs::TrainConfig::ViewConfig& config, TrainController& train) {
    _config = config;
    _sizeSubscription = train.ChangeSizeProgressEvent.Subscribe(
        [this](float progress, bool reversed) { SetTrainLengthProgress(progress, reversed); });
}

void TrainControllerView::SetFrontWagon(Engine::Transform& wagon) {
    for (Engine::Transform* point : {FollowPoint, LookPoint}) {
        if (!point) continue;
        point->SetParent(&wagon, false);
        point->SetLocalPosition(glm::vec3(0.0f));
        point->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    // The loop above put both points at the wagon's origin, so the remembered offset has to be
    // applied again.
    SetTrainLengthProgress(_progress, _reversed);
}

void TrainControllerView::SetTrainLengthProgress(float progress, bool reversed) {
    _progress = progress;
    _reversed = reversed;
    const float max = _config.MaxFollowPointOffsetZ;
    // Back is -Z, or +Z when reversed. With a maximum of 10 and progress 0.5 the points sit at z
    // -5, or 5 reversed; progress above 1 stays at the maximum.
    for (Engine::Transform* point : {FollowPoint, LookPoint})
        if (point) SetPointProgress(*point, progress, 0.0f, reversed ? max : -max);
}

void TrainControllerView::SetPointProgress(Engine::Transform& point, float progress, float minZ, float maxZ) {
    glm::vec3 local = point.LocalPosition();
    local.z = minZ + (maxZ - minZ) * std::clamp(progress, 0.0f, 1.0f);
    point.SetLocalPosition(local);
}

}  // namespace Game::Runtime::Gameplay::Train
