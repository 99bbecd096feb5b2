#pragma once
// Decides which virtual camera films the world: the follow camera behind the player's train (its
// offset grows with the train's length, so the whole train stays in view) or the overview camera
// the player drags over the map. Shakes the follow camera when the train is hit and tells
// listeners when the camera stops or starts looking at the train.
#include "frame/config/CameraConfig.h"
#include "platform/async/Async.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

namespace Game::Runtime::Gameplay::Train {
class TrainController;
}

namespace Game::Runtime::Gameplay::World {

class VirtualCameraController : public Engine::Component, public Engine::Di::ILateTickable {
public:
    enum class CameraType { Follow = 0, Overview = 1, LocationPointView = 2 };
    enum class LocationPointCameraType { Tutorial = 0, Quest = 1 };

    Engine::Transform* _mainCamera = nullptr;
    Engine::VirtualCamera* _followCamera = nullptr;
    Engine::VirtualCamera* _overviewCamera = nullptr;
    Engine::VirtualCamera* _locationPointCamera = nullptr;
    Engine::VirtualCamera* _locationPointCamera_2 = nullptr;

    void Construct(const Data::Configs::CameraConfig& cameraConfig) { _cameraConfig = cameraConfig; }
    void SetTarget(Train::TrainController& train);
    void ActiveFollowCamera();
    void ActiveOverviewMapCamera(Engine::Transform& target);
    void SetOverviewMapCameraFOV(float delta);
    // Blends to a point of the world (a newly opened line, a station) and stays there until the
    // caller brings the follow camera back; ends with the token.
    Engine::Task<void> ShowLocationPointAsync(glm::vec3 point, float zoomProgress, float blendTime, float waitTime,
                                              LocationPointCameraType type, Engine::CancellationToken token = {});
    float ClampBlendTime(float blendTime) const;
    float MaxMoveCameraSpeed() const { return _cameraConfig.MaxMoveCameraSpeed; }
    void SetCameraActive(bool active);
    void EnableCameraAutoReturnMode() { _isCanAutoReturn = true; }
    void DisableCameraAutoReturnMode() { _isCanAutoReturn = false; }
    void PlayShakeVFX();
    void StopShakeVFX();
    void OnChangeProgress(float progress, bool reversed);
    void LateTick() override;

    bool IsFocusedOnTrain() const { return _isFocusedOnTrain; }
    bool IsDirty() const { return isDirty; }
    glm::vec3 TargetOffset() const { return _targetOffset; }

    Engine::Event<bool> OnChangeFocusFromTrain;

protected:
    void Awake() override;

private:
    void SetActiveCamera(CameraType type);
    void SetupCamera(Engine::VirtualCamera& camera, const Data::Configs::CameraPreset& preset, Engine::Transform* follow,
                     Engine::Transform* look);
    void UpdateFollowCamera(float deltaTime);
    void TryChangeCameraFocus();
    bool ISeeMainFollowTarget() const;

    Data::Configs::CameraConfig _cameraConfig;
    Train::TrainController* _target = nullptr;
    float _targetFOV = 60.0f;
    glm::vec3 _targetOffset{0.0f};
    glm::vec3 _offsetSmoothVel{0.0f};
    float _smoothVel = 0.0f;
    bool isDirty = false;
    bool _isFocusedOnTrain = true;
    int _cutFrames = 0;
    bool _locationPointCameraFirst = true;
    bool _isCanAutoReturn = true;
    Engine::Transform* _locationPoint = nullptr;
    Engine::Transform* _locationPoint_2 = nullptr;
    Engine::Subscription _sizeSubscription;
};

}  // namespace Game::Runtime::Gameplay::World
