/*
 * Steers the game's view by raising the priority of one virtual camera at a time and leaving the
 * blend between them to the brain on the main camera. SetTarget must hand over the train first;
 * its size progress then sets goals for offset and field of view, and LateTick eases the follow
 * camera towards them until it lands. Shots of places and quest points take turns on a pair of
 * cameras, so the flag that says whose turn it is must flip before the priorities are set. The
 * overview camera starts from the follow camera's pose and zooms along its preset's offsets.
 * LateTick also reports when the main camera gains or loses sight of the train.
 */
#include "world/camera/VirtualCameraController.h"

#include "platform/async/Async.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/SmoothDamp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSettings.h"
#include "platform/tween/TweenShortcuts.h"
#include "train/TrainController.h"

#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::World {

// Cameras that are already set are kept, the others are created as children. All new ones start at
// priority 0, so none is preferred until SetActiveCamera raises one to 10.
void VirtualCameraController::Awake() {
    if (!_followCamera) {
        _followCamera = &Engine::GameObject::Create("FollowCamera", &transform()).AddComponent<Engine::VirtualCamera>();
        _followCamera->Priority = 0;
    }
    if (!_overviewCamera) {
        _overviewCamera = &Engine::GameObject::Create("OverviewCamera", &transform()).AddComponent<Engine::VirtualCamera>();
        _overviewCamera->Priority = 0;
    }
    // Two point cameras taken in turn, so that a new point blends from the last one.
    if (!_locationPointCamera) {
        _locationPointCamera = &Engine::GameObject::Create("LocationPointCamera", &transform()).AddComponent<Engine::VirtualCamera>();
        _locationPointCamera->Priority = 0;
    }
    if (!_locationPointCamera_2) {
        _locationPointCamera_2 = &Engine::GameObject::Create("LocationPointCamera_2", &transform()).AddComponent<Engine::VirtualCamera>();
        _locationPointCamera_2->Priority = 0;
    }
    // A camera follows a transform, not a bare position, so each point camera gets an anchor of
    // its own that ShowLocationPointAsync can move.
    _locationPoint = &Engine::GameObject::Create("LocationPoint", &transform()).transform();
    _locationPoint_2 = &Engine::GameObject::Create("LocationPoint_2", &transform()).transform();
    // While this is false, ShowLocationPointAsync stays pending even after its time has run out.
    _isCanAutoReturn = true;
}

// Starts at the near end of the preset, MinOffset. Callers that want a zoom must set FollowOffset
// after this call, or it is overwritten. Binding and YawDamping keep whatever an earlier shot gave
// them.
void VirtualCameraController::SetupCamera(Engine::VirtualCamera& camera, const Data::Configs::CameraPreset& preset,
                                          Engine::Transform* follow, Engine::Transform* look) {
    camera.SetFollow(follow);
    camera.SetLookAt(look);
    camera.FieldOfView = preset.TargetFOV;
    camera.FollowOffset = preset.MinOffset;
    camera.Damping = preset.Damping;
}

void VirtualCameraController::SetTarget(Train::TrainController& train) {
    _target = &train;
    const auto& preset = _cameraConfig.FollowCamera;
    if (_followCamera) SetupCamera(*_followCamera, preset, train.FollowPoint(), train.LookPoint());
    // The overview camera borrows the follow preset here; ActiveOverviewMapCamera gives it its own
    // preset and target when it goes live.
    if (_overviewCamera) SetupCamera(*_overviewCamera, preset, train.FollowPoint(), train.LookPoint());
    for (auto* camera : {_locationPointCamera, _locationPointCamera_2})
        if (camera) SetupCamera(*camera, _cameraConfig.TutorialCamera, train.FollowPoint(), train.LookPoint());
    _sizeSubscription = train.ChangeSizeProgressEvent.Subscribe(
        [this](float progress, bool reversed) { OnChangeProgress(progress, reversed); });
    // Sets the goals from the train's present size, so they are right before the first change
    // event arrives.
    OnChangeProgress(train.CurrentSizeProgress(), false);
    SetActiveCamera(CameraType::Follow);
    // LateTick counts this down: 2 to 1 on the first tick, 1 to 0 on the second, and there the
    // follow camera forgets its previous state instead of damping from it.
    _cutFrames = 2;
}

// Only moves the goals; UpdateFollowCamera does the easing while isDirty is set. Offsets run
// linearly with progress: 10 and 30 on one axis at progress 0.25 give 15. The field of view is the
// same at every size.
void VirtualCameraController::OnChangeProgress(float progress, bool) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    const auto& preset = _cameraConfig.FollowCamera;
    _targetOffset = preset.MinOffset + (preset.MaxOffset - preset.MinOffset) * p;
    _targetFOV = preset.TargetFOV;
    isDirty = true;
}

// The chosen camera gets 10 and the others 0; TryChangeCameraFocus tests for that same 10, so the
// two must change together. For a point view, _locationPointCameraFirst picks which of the pair is
// raised, so NextLocationPointCamera has to run before this.
void VirtualCameraController::SetActiveCamera(CameraType type) {
    if (_followCamera) _followCamera->Priority = type == CameraType::Follow ? 10 : 0;
    if (_overviewCamera) _overviewCamera->Priority = type == CameraType::Overview ? 10 : 0;
    const bool point = type == CameraType::LocationPointView;
    if (_locationPointCamera) _locationPointCamera->Priority = point && _locationPointCameraFirst ? 10 : 0;
    if (_locationPointCamera_2) _locationPointCamera_2->Priority = point && !_locationPointCameraFirst ? 10 : 0;
    switch (type) {
        case CameraType::Follow: FadeShadowDistance(_cameraConfig.FollowCamera.ShadowDistance); break;
        case CameraType::Overview: FadeShadowDistance(_cameraConfig.OverviewCamera.ShadowDistance); break;
        case CameraType::LocationPointView: FadeShadowDistance(_cameraConfig.TutorialCamera.ShadowDistance); break;
        default: FadeShadowDistance(80.0f); break;
    }
}

// The sun's shadows reach as far as the live camera's preset asks, faded so no edge jumps.
void VirtualCameraController::FadeShadowDistance(float target) {
    // An earlier fade still running would go on writing the same global shadow distance, so it is
    // stopped before a new one starts from the present value.
    if (_sec) _sec->Kill();
    _sec = nullptr;
    const float duration = _cameraConfig.ChangeShadowDistTime;
    if (duration <= 0.0f) {
        Engine::RenderSettings::Current().ShadowDistance = target;
        return;
    }
    _sec = Engine::Tween::To<float>([] { return Engine::RenderSettings::Current().ShadowDistance; },
                                    [](float value) { Engine::RenderSettings::Current().ShadowDistance = value; }, target, duration)
               ->SetLink(gameObject());
}

// Null without a main camera or when that camera carries no brain; callers then switch cameras
// without setting a blend time.
Engine::CameraBrain* VirtualCameraController::Brain() const {
    return _mainCamera ? _mainCamera->gameObject().GetComponent<Engine::CameraBrain>() : nullptr;
}

// Flips the flag along with handing out the camera, so CurrentLocationPointCamera and
// SetActiveCamera afterwards mean the one returned here. If the flag was true, the second camera
// is returned and the flag becomes false.
Engine::VirtualCamera* VirtualCameraController::NextLocationPointCamera() {
    Engine::VirtualCamera* camera = _locationPointCameraFirst ? _locationPointCamera_2 : _locationPointCamera;
    _locationPointCameraFirst = !_locationPointCameraFirst;
    return camera;
}

Engine::VirtualCamera* VirtualCameraController::CurrentLocationPointCamera() const {
    return _locationPointCameraFirst ? _locationPointCamera : _locationPointCamera_2;
}

bool VirtualCameraController::HasQuestComposer(const Engine::VirtualCamera& camera) const {
    if (&camera == _locationPointCamera) return _hasComposer[0];
    if (&camera == _locationPointCamera_2) return _hasComposer[1];
    return false;
}

// Sets position and damping only; the aim comes from AddQuestCameraComposer. One damping value,
// the tutorial preset's x, serves all axes and the yaw.
Engine::VirtualCamera* VirtualCameraController::SetupQuestCamera(Engine::Transform& point) {
    Engine::VirtualCamera* camera = NextLocationPointCamera();
    if (!camera) return nullptr;
    camera->SetFollow(&point);
    // The offset is in the point's own frame, turned into the world here.
    camera->Binding = Engine::VirtualCamera::BindingMode::WorldSpace;
    // Turned once, at setup: a point yawed by 90 degrees turns an offset of (0, 0, -5) into (-5,
    // 0, 0). If the point rotates later, the camera does not swing round with it.
    camera->FollowOffset = point.Rotation() * _cameraConfig.QuestActionCamera.Follow;
    const float damping = _cameraConfig.TutorialCamera.Damping.x;
    camera->Damping = glm::vec3(damping);
    camera->YawDamping = damping;
    return camera;
}

// The camera must be one of the point pair, since anything but the first is filed under slot 1.
// The look target is set at once, while the aim offset slides from its present value to the
// preset's over the given time.
void VirtualCameraController::AddQuestCameraComposer(Engine::VirtualCamera& camera, Engine::Transform& point, float time) {
    const size_t slot = &camera == _locationPointCamera ? 0 : 1;
    const auto& preset = _cameraConfig.QuestActionCamera;
    camera.SetLookAt(&point);
    camera.VerticalDamping = preset.Damping.y;
    camera.HorizontalDamping = preset.Damping.x;
    _hasComposer[slot] = true;
    // Two tweens on one camera would both write TrackedObjectOffset, so the slot's old one goes
    // first.
    if (_composerTweens[slot]) _composerTweens[slot]->Kill();
    // The tween's callbacks run on later frames, so they hold a handle and check it rather than
    // keep a bare reference to the camera.
    Engine::Handle<Engine::VirtualCamera> handle(camera);
    const glm::vec3 aim = point.Rotation() * preset.Aim;
    _composerTweens[slot] = Engine::Tween::To<glm::vec3>(
                                [handle] { return handle ? handle->TrackedObjectOffset : glm::vec3(0.0f); },
                                [handle](glm::vec3 value) {
                                    if (auto* c = handle.Get()) c->TrackedObjectOffset = value;
                                },
                                aim, std::max(time, 0.0f))
                                ->SetLink(camera.gameObject());
}

// Works on both point cameras, as either may still hold a quest aim. Cameras with an aim lose
// their look target, so a caller that still needs one must set it again afterwards. Both are then
// turned to the follow camera's angle, whether they had an aim or not.
void VirtualCameraController::TryDestroyComposerComponent(float rotationTime) {
    const std::array<Engine::VirtualCamera*, 2> cameras{_locationPointCamera, _locationPointCamera_2};
    for (size_t i = 0; i < cameras.size(); ++i) {
        Engine::VirtualCamera* camera = cameras[i];
        if (!camera) continue;
        if (_hasComposer[i]) {
            if (_composerTweens[i]) _composerTweens[i]->Kill();
            _composerTweens[i] = nullptr;
            camera->TrackedObjectOffset = glm::vec3(0.0f);
            camera->HorizontalDamping = camera->VerticalDamping = 0.0f;
            camera->SetLookAt(nullptr);
            _hasComposer[i] = false;
        }
        // Stops tweens still running on this transform, so that an earlier turn does not compete
        // with the new one.
        Engine::Tween::KillTarget(&camera->transform());
        Engine::TweenShortcuts::Rotate(camera->transform(), _cameraConfig.FollowCameraTargetRotationEuler, std::max(rotationTime, 0.0f))
            ->SetLink(camera->gameObject());
    }
}

// Completes after blend plus delay but leaves the point view live; going back to the train takes a
// call to ActiveFollowCamera. The wait ends early if the caller cancels or this controller's
// lifetime ends.
Engine::Task<void> VirtualCameraController::ShowQuestActionPointAsync(Engine::Transform& point, float blendTime, float delay,
                                                                      Engine::CancellationToken token) {
    auto linked = Engine::CancellationTokenSource::CreateLinked({token, Engine::Async::LifetimeToken(*this)});
    const auto life = linked.Token();
    Engine::VirtualCamera* camera = SetupQuestCamera(point);
    const float blend = ClampBlendTime(blendTime);
    Engine::CameraBrain* brain = Brain();
    // Set before the priorities change, so that the blend they start already uses this time.
    if (brain) brain->DefaultBlend.Time = blend;
    SetActiveCamera(CameraType::LocationPointView);
    // The aim settles within the first 30 percent of the shot: a blend of 1 s and a delay of 2 s
    // give 0.9 s.
    if (camera) AddQuestCameraComposer(*camera, point, 0.3f * (blend + delay));
    co_await Engine::Async::Delay(blend + delay, life);
    // Another shot may have changed the blend time during the wait; this puts back the value of
    // this one for the next switch.
    if (brain) brain->DefaultBlend.Time = blend;
}

// Nobody awaits this task, so it gets handles to the controller and the point: either may be gone
// by the time it resumes on the next frame.
void VirtualCameraController::ShowQuestActionPointAllTime(Engine::Transform& point) {
    ShowQuestActionPointAllTimeAsync(Engine::Handle<VirtualCameraController>(this),
                                     Engine::Handle<Engine::GameObject>(point.gameObject()), Engine::Async::LifetimeToken(*this))
        .Forget();
}

// Leaves the brain's blend time as it is and ends once the camera is set up; the view then holds
// until another camera is made active.
Engine::Task<void> VirtualCameraController::ShowQuestActionPointAllTimeAsync(Engine::Handle<VirtualCameraController> self,
                                                                             Engine::Handle<Engine::GameObject> point,
                                                                             Engine::CancellationToken token) {
    co_await Engine::Async::NextFrame(token);
    if (!self || !point) co_return;
    Engine::VirtualCamera* camera = self->SetupQuestCamera(point->transform());
    self->SetActiveCamera(CameraType::LocationPointView);
    if (camera) self->AddQuestCameraComposer(*camera, point->transform(), 1.0f);
}

// Applies config values again while the game runs, if the config allows it. This also puts the
// overview back at its starting zoom, undoing what SetOverviewMapCameraFOV had changed.
void VirtualCameraController::ChangeCameraPrmInRuntime() {
    if (!_cameraConfig.IsChangePrmInRuntime) return;
    if (_followCamera) {
        _followCamera->Damping = glm::vec3(_cameraConfig.FollowCamera.Damping.x);
        _followCamera->YawDamping = _cameraConfig.FollowCamera.Damping.x;
    }
    if (_overviewCamera) {
        const auto& preset = _cameraConfig.OverviewCamera;
        _overviewCamera->FollowOffset =
            preset.MinOffset + (preset.MaxOffset - preset.MinOffset) * std::clamp(_cameraConfig.OverviewCameraStartOffsetProgress, 0.0f, 1.0f);
    }
}

float VirtualCameraController::ClampBlendTime(float blendTime) const {
    const auto& range = _cameraConfig.ShowLocationPointBlendTimeRange;
    // The upper bound is never allowed below the lower one, because std::clamp is undefined for
    // such a pair. A range of 2 to 1 therefore yields 2 for every input.
    return std::clamp(blendTime, range.Min(), std::max(range.Min(), range.Max()));
}

// Switches the main camera's whole object, and with it the brain that sits on it. The virtual
// cameras keep their priorities and settings.
void VirtualCameraController::SetCameraActive(bool active) {
    if (_mainCamera) _mainCamera->gameObject().SetActive(active);
}

// Shows a bare position for blend plus wait, then stays pending until _isCanAutoReturn allows the
// end. Like the quest shot, it does not switch back to the train itself. The point comes by value,
// as it is read only after the first short delay.
Engine::Task<void> VirtualCameraController::ShowLocationPointAsync(glm::vec3 point, float zoomProgress, float blendTime,
                                                                   float waitTime, LocationPointCameraType type,
                                                                   Engine::CancellationToken token) {
    auto linked = Engine::CancellationTokenSource::CreateLinked({token, Engine::Async::LifetimeToken(*this)});
    const auto life = linked.Token();
    co_await Engine::Async::Delay(0.05f, life);
    // The camera not used last goes to the point.
    Engine::Transform* target = _locationPointCameraFirst ? _locationPoint_2 : _locationPoint;
    Engine::VirtualCamera* camera = NextLocationPointCamera();
    const auto& preset = type == LocationPointCameraType::Quest ? _cameraConfig.QuestCamera : _cameraConfig.TutorialCamera;
    if (camera && target) {
        target->SetPosition(point);
        // The same camera may last have served a quest shot, which leaves it bound in world space.
        camera->Binding = Engine::VirtualCamera::BindingMode::LockToTargetWithWorldUp;
        camera->SetFollow(target);
        camera->SetLookAt(target);
        camera->FieldOfView = preset.TargetFOV;
        camera->FollowOffset = preset.MinOffset + (preset.MaxOffset - preset.MinOffset) * std::clamp(zoomProgress, 0.0f, 1.0f);
        camera->Damping = glm::vec3(preset.Damping.x);
        camera->YawDamping = preset.Damping.x;
    }
    // Zero or a negative wait means the config's default delay.
    const float wait = waitTime > 0.0f ? waitTime : _cameraConfig.ShowLocationPointDelay;
    const float blend = ClampBlendTime(blendTime);
    Engine::CameraBrain* brain = Brain();
    if (brain) brain->DefaultBlend.Time = blend;
    SetActiveCamera(CameraType::LocationPointView);
    TryDestroyComposerComponent(wait + blend);
    // The point's own camera keeps looking at the point; only quest framings lose their aim.
    if (camera && target) camera->SetLookAt(target);
    co_await Engine::Async::Delay(wait + blend, life);
    Engine::Handle<VirtualCameraController> self(this);
    // Checked through a handle, since the condition may be asked after the controller is gone;
    // that counts as permission to end.
    std::function<bool()> mayReturn = [self] { return !self || self->_isCanAutoReturn; };
    co_await Engine::Async::WaitUntil(std::move(mayReturn), life);
    if (brain) brain->DefaultBlend.Time = blend;
}

// Also marks the follow camera dirty, so LateTick eases it again even if it had settled.
void VirtualCameraController::ActiveFollowCamera() {
    TryDestroyComposerComponent(1.0f);
    SetActiveCamera(CameraType::Follow);
    isDirty = true;
}

void VirtualCameraController::ActiveOverviewMapCamera(Engine::Transform& target) {
    SetActiveCamera(CameraType::Overview);
    if (!_overviewCamera) return;
    const auto& preset = _cameraConfig.OverviewCamera;
    SetupCamera(*_overviewCamera, preset, &target, &target);
    // Starting from the follow camera's pose lets the overview move out from the train's view
    // rather than from wherever it last stood.
    if (_followCamera)
        _overviewCamera->transform().SetPositionAndRotation(_followCamera->transform().Position(),
                                                            _followCamera->transform().Rotation());
    // Has to come after SetupCamera, which resets the offset to MinOffset.
    _overviewCamera->FollowOffset =
        preset.MinOffset + (preset.MaxOffset - preset.MinOffset) * std::clamp(_cameraConfig.OverviewCameraStartOffsetProgress, 0.0f, 1.0f);
}

// Zooms by moving the follow offset; FieldOfView itself is not touched. The present progress is
// not stored but recovered from the distance to MinOffset: 5 out of a span of 20 is 0.25, and a
// delta of 0.1 makes it 0.35. With equal offsets the span is 0 and progress counts as 0, which
// avoids a division by zero.
void VirtualCameraController::SetOverviewMapCameraFOV(float delta) {
    if (!_overviewCamera) return;
    const auto& preset = _cameraConfig.OverviewCamera;
    const float span = glm::length(preset.MaxOffset - preset.MinOffset);
    const float now = span > 0.0f ? std::min(glm::length(_overviewCamera->FollowOffset - preset.MinOffset) / span, 1.0f) : 0.0f;
    const float p = std::clamp(now + delta, 0.0f, 1.0f);
    _overviewCamera->FollowOffset = preset.MinOffset + (preset.MaxOffset - preset.MinOffset) * p;
}

// Shakes the follow camera only, and keeps shaking until StopShakeVFX is called.
void VirtualCameraController::PlayShakeVFX() {
    if (!_followCamera) return;
    _followCamera->Noise.AmplitudeGain = 2.0f;
    _followCamera->Noise.FrequencyGain = 1.0f;
}

void VirtualCameraController::StopShakeVFX() {
    if (!_followCamera) return;
    _followCamera->Noise.AmplitudeGain = 0.0f;
    _followCamera->Noise.FrequencyGain = 0.0f;
}

// Easing runs only while dirty, but the focus check runs every tick because the train and the
// other cameras move regardless.
void VirtualCameraController::LateTick() {
    if (_cutFrames > 0 && --_cutFrames == 0 && _followCamera) _followCamera->ForgetPreviousState();
    if (isDirty) UpdateFollowCamera(Engine::Time::DeltaTime());
    TryChangeCameraFocus();
}

void VirtualCameraController::UpdateFollowCamera(float deltaTime) {
    if (!_followCamera) return;
    Engine::Transform& camera = _followCamera->transform();
    const TurnAndInverse& target = FollowTargetRotation();
    const glm::quat targetRotation = target.rotation;
    // Capped at 1 so that a long frame lands on the target instead of turning past it: at speed 5,
    // 0.016 s gives 0.08, while 0.5 s would give 2.5.
    const float t = std::clamp(deltaTime * _cameraConfig.FollowCameraRotationSpeed, 0.0f, 1.0f);
    camera.SetRotation(glm::slerp(camera.Rotation(), targetRotation, t));
    const float smooth = _cameraConfig.FollowCamSmoothTime;
    _followCamera->FieldOfView = Engine::SmoothDamp(_followCamera->FieldOfView, _targetFOV, _smoothVel, smooth, deltaTime);
    _followCamera->FollowOffset = Engine::SmoothDamp(_followCamera->FollowOffset, _targetOffset, _offsetSmoothVel, smooth, deltaTime);
    // Our smoothing approaches its target without ever landing on it in floats: close enough is
    // snapped onto the target so the camera can stop updating.
    const float fovGap = std::abs(_followCamera->FieldOfView - _targetFOV);
    const glm::vec3 offsetGap = _followCamera->FollowOffset - _targetOffset;
    // A quaternion and its negative are the same rotation, so a tiny gap can read as nearly 360
    // degrees; the test below accepts both ends.
    const float angleGap = glm::degrees(glm::angle(glm::normalize(camera.Rotation() * target.inverse)));
    // The offset gap is compared squared, so 1e-6 means a distance of 0.001. All three gaps must
    // be closed together before the updates stop.
    if (fovGap < 1e-3f && glm::dot(offsetGap, offsetGap) < 1e-6f && (angleGap < 1e-2f || angleGap > 359.99f)) {
        _followCamera->FieldOfView = _targetFOV;
        _followCamera->FollowOffset = _targetOffset;
        camera.SetRotation(targetRotation);
        // Leftover speed would give the next move a push, so it starts from rest.
        _smoothVel = 0.0f;
        _offsetSmoothVel = glm::vec3(0.0f);
        isDirty = false;
    }
}

// The lambda must depend on nothing but the Euler angles passed in with it. The inverse is kept
// beside the rotation for the angle gap in UpdateFollowCamera.
const VirtualCameraController::TurnAndInverse& VirtualCameraController::FollowTargetRotation() {
    return _followTargetRotation.Get(_cameraConfig.FollowCameraTargetRotationEuler, [](const glm::vec3& euler) {
        const glm::quat rotation = Engine::EulerToQuat(euler);
        return TurnAndInverse{rotation, glm::inverse(rotation)};
    });
}

// True when the follow point lies within about 8 degrees of the view's centre line, as the cosine
// of 8.1 degrees is 0.99. Distance and objects in between are not considered. A camera standing on
// the point gets a zero direction, whose dot product is 0, so the answer is false.
bool VirtualCameraController::ISeeMainFollowTarget() const {
    if (!_target || !_mainCamera || !_target->FollowPoint()) return false;
    const glm::vec3 to = _target->FollowPoint()->Position() - _mainCamera->Position();
    const float length = glm::length(to);
    const glm::vec3 direction = length < 0.00001f ? glm::vec3(0.0f) : to / length;
    return glm::dot(direction, _mainCamera->Forward()) > 0.99f;
}

// Reports changes only, not the state on every tick. A live overview counts as focus lost even
// while the train is still in the centre, and focus cannot return until the overview's priority
// drops.
void VirtualCameraController::TryChangeCameraFocus() {
    const bool overviewLive = _overviewCamera && _overviewCamera->Priority == 10;
    if (_isFocusedOnTrain && (overviewLive || !ISeeMainFollowTarget())) {
        _isFocusedOnTrain = false;
        OnChangeFocusFromTrain(false);
    } else if (!_isFocusedOnTrain && !overviewLive && ISeeMainFollowTarget()) {
        _isFocusedOnTrain = true;
        OnChangeFocusFromTrain(true);
    }
}

}  // namespace Game::Runtime::Gameplay::World
