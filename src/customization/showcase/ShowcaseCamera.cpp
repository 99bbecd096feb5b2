/*
 * Follows a target with a smoothed pose and lays noise over it. LateUpdate moves _position and
 * _rotation toward the desired pose, and Apply adds the sway only when writing the transform, so
 * the noise never feeds back into the smoothing. A jump of the world must be passed to
 * ApplyWorldShift, or the camera would chase the jump.
 */
#include "customization/showcase/ShowcaseCamera.h"

#include "platform/camera/PerlinNoise.h"
#include "platform/camera/SmoothDamp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

#include <cmath>

namespace Game::Runtime::Gameplay::Customization {

void ShowcaseCamera::Awake() {
    if (!_camera) _camera = GetComponent<Engine::Camera>();
}

void ShowcaseCamera::SetRT(std::shared_ptr<Engine::Texture> texture) {
    if (_camera) _camera->TargetTexture = std::move(texture);
}

// Reads _target unchecked; callers test it first. With the rotation locked the offset follows
// world axes, otherwise the target's own.
glm::vec3 ShowcaseCamera::DesiredPosition() const {
    if (_lockRotation) return _target->Position() + _positionOffset;
    return _target->TransformPoint(_positionOffset);
}

glm::quat ShowcaseCamera::DesiredRotation() const {
    const glm::quat offset = Engine::EulerToQuat(_rotationOffset);
    return _lockRotation ? offset : _target->Rotation() * offset;
}

void ShowcaseCamera::SetTarget(Engine::Transform* target) {
    _target = target;
    Snap();
}

void ShowcaseCamera::Snap() {
    if (!_target) return;
    _position = DesiredPosition();
    _rotation = DesiredRotation();
    _velocity = glm::vec3(0.0f);
    // Makes the next LateUpdate take the target's pose afresh, as it may move again before then.
    _snap = true;
    Apply();
}

// The exponential makes the result independent of frame rate: two half steps cover as much as one
// whole. A smooth time of 0.25 at 60 frames a second gives about 0.2.
float ShowcaseCamera::Damping(float smoothTime, float dt) {
    if (smoothTime <= 0.0f) return 1.0f;
    return 1.0f - std::exp(-dt / (0.3f * smoothTime));
}

void ShowcaseCamera::LateUpdate() {
    if (!_target) return;
    const float dt = Engine::Time::DeltaTime();
    if (_snap) {
        _position = DesiredPosition();
        _rotation = DesiredRotation();
        _velocity = glm::vec3(0.0f);
        _snap = false;
    } else {
        _position = Engine::SmoothDamp(_position, DesiredPosition(), _velocity, _positionSmoothTime, dt);
        _rotation = glm::slerp(_rotation, DesiredRotation(), Damping(_rotationSmoothTime, dt));
    }
    _time += dt * _noiseSpeed;
    Apply();
}

// Maps samples from 0..1 to -1..1. Apply uses seeds 0 to 2 for position and 3 to 5 for rotation,
// so the six channels differ.
glm::vec3 ShowcaseCamera::Noise(float seed) const {
    auto n = [this](float s) { return (Engine::PerlinNoise::Sample(100.0f * s, _time) - 0.5f) * 2.0f; };
    return {n(seed), n(seed + 1.0f), n(seed + 2.0f)};
}

void ShowcaseCamera::Apply() {
    const glm::quat wobble = Engine::EulerToQuat(Noise(3.0f) * _noiseRotation);
    const glm::quat rotation = _rotation * wobble;
    const glm::vec3 sway = rotation * (Noise(0.0f) * _noisePosition);
    transform().SetPositionAndRotation(_position + sway, rotation);
}

}  // namespace Game::Runtime::Gameplay::Customization
