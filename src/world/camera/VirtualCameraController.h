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
#include "platform/core/KeptAnswer.h"
#include "platform/di/Hooks.h"
#include "world/camera/IMainCameraGate.h"
#include "platform/tween/Tween.h"

#include <array>

namespace Engine {
class CameraBrain;
}
namespace Game::Runtime::Gameplay::Train {
class TrainController;
}

namespace Game::Runtime::Gameplay::World {

class VirtualCameraController : public Engine::Component, public Engine::Di::ILateTickable, public IMainCameraGate {
public:
    using DiInterfaces = Engine::Di::Interfaces<IMainCameraGate>;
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
    // Frames a quest action at a point: the camera sits at the point's own follow offset and aims
    // ahead of it, blending in and holding for blend + delay; ends with the token or the scene.
    Engine::Task<void> ShowQuestActionPointAsync(Engine::Transform& point, float blendTime, float delay,
                                                 Engine::CancellationToken token = {});
    // The same framing, held until the follow camera is activated again.
    void ShowQuestActionPointAllTime(Engine::Transform& point);
    void ChangeCameraPrmInRuntime();
    float ClampBlendTime(float blendTime) const;
    float MaxMoveCameraSpeed() const { return _cameraConfig.MaxMoveCameraSpeed; }
    void SetCameraActive(bool active) override;
    void EnableCameraAutoReturnMode() { _isCanAutoReturn = true; }
    void DisableCameraAutoReturnMode() { _isCanAutoReturn = false; }
    void PlayShakeVFX();
    void StopShakeVFX();
    void OnChangeProgress(float progress, bool reversed);
    void LateTick() override;

    bool IsFocusedOnTrain() const { return _isFocusedOnTrain; }
    // The point camera that is live (or went live last) while a point is shown.
    Engine::VirtualCamera* CurrentLocationPointCamera() const;
    bool HasQuestComposer(const Engine::VirtualCamera& camera) const;
    bool IsDirty() const { return isDirty; }
    glm::vec3 TargetOffset() const { return _targetOffset; }

    Engine::Event<bool> OnChangeFocusFromTrain;

protected:
    void Awake() override;

private:
    void SetActiveCamera(CameraType type);
    // The point camera not used last, and flips the turn.
    Engine::VirtualCamera* NextLocationPointCamera();
    Engine::VirtualCamera* SetupQuestCamera(Engine::Transform& point);
    void AddQuestCameraComposer(Engine::VirtualCamera& camera, Engine::Transform& point, float time);
    void TryDestroyComposerComponent(float rotationTime);
    void FadeShadowDistance(float target);
    Engine::CameraBrain* Brain() const;
    static Engine::Task<void> ShowQuestActionPointAllTimeAsync(Engine::Handle<VirtualCameraController> self,
                                                               Engine::Handle<Engine::GameObject> point,
                                                               Engine::CancellationToken token);
    void SetupCamera(Engine::VirtualCamera& camera, const Data::Configs::CameraPreset& preset, Engine::Transform* follow,
                     Engine::Transform* look);
    void UpdateFollowCamera(float deltaTime);
    struct TurnAndInverse {
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat inverse{1.0f, 0.0f, 0.0f, 0.0f};
    };
    // The follow camera's resting turn from the config's Euler angles, and its inverse, worked
    // out again only when those angles change.
    const TurnAndInverse& FollowTargetRotation();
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
    Engine::TweenPtr _sec;
    // The aim composers of the two point cameras: whether one is on, and its offset tween.
    std::array<bool, 2> _hasComposer{false, false};
    std::array<Engine::TweenPtr, 2> _composerTweens;
    Engine::KeptAnswer<glm::vec3, TurnAndInverse> _followTargetRotation;
};

}  // namespace Game::Runtime::Gameplay::World
