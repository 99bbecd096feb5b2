/*
 * Works out a camera's pose each update in a fixed order: body, aim, write-back to the object,
 * then noise. The aim needs the body's new position, and damping starts from the raw pose of the
 * previous update, which has no noise in it. Only the noisy result goes into the state that others
 * read. Enabled cameras also list themselves in a shared registry, with a version number that
 * tells users of the list when it was edited. Several results are kept beside their inputs and
 * worked out again only when those inputs change.
 */
#include "platform/camera/VirtualCamera.h"

#include "platform/camera/PerlinNoise.h"
#include "platform/camera/SmoothDamp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SameBits.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
std::vector<VirtualCamera*>& Registry() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}
// Stamps start at 1, so a camera that still has stamp 0 has never been enabled.
uint64_t g_nextStamp = 1;
uint64_t g_registryVersion = 0;

// Signed shortest turn in degrees, within -180..180. From 350 to 10 the difference is -340, which
// becomes +20; from 0 to 730 the remainder 10 is used.
float DeltaAngle(float from, float to) {
    // The remainder of a turn under a full one is that turn itself, to the bit (sign of zero too).
    float d = to - from;
    if (!(std::abs(d) < 360.0f)) d = std::fmod(d, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}
// Degrees from +Z towards +X: (0, 0, 1) gives 0 and (1, 0, 0) gives 90. Yaw turns +Z by the same
// convention, so the two undo each other.
float HeadingOf(const glm::vec3& forward) { return glm::degrees(std::atan2(forward.x, forward.z)); }
// The cameras on one target ask for its heading one after another: the last answer is kept.
float TargetHeading(const glm::vec3& forward) {
    static bool valid = false;
    static glm::vec3 kept{0.0f};
    static float heading = 0.0f;
    if (!valid || !SameBits(forward, kept)) {
        kept = forward;
        heading = HeadingOf(forward);
        valid = true;
    }
    return heading;
}
glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }
// The result is in -1..1, not 0..1. The seed picks a line through the 2D noise and time moves
// along it, which gives each axis its own curve.
float Noise01(float seed, float time) { return (PerlinNoise::Sample(seed, time) - 0.5f) * 2.0f; }
}  // namespace

// The handle is to the object, not its Transform; Follow and LookAt fetch the Transform anew on
// each call and return null when the handle is empty.
void VirtualCamera::SetFollow(Transform* target) { _follow = target ? &target->gameObject() : nullptr; }
void VirtualCamera::SetLookAt(Transform* target) { _lookAt = target ? &target->gameObject() : nullptr; }
Transform* VirtualCamera::Follow() const { return _follow ? &_follow->transform() : nullptr; }
Transform* VirtualCamera::LookAt() const { return _lookAt ? &_lookAt->transform() : nullptr; }

void VirtualCamera::Awake() {
    ReseedNoise();
    _state.position = transform().Position();
    _state.rotation = transform().Rotation();
    _state.fieldOfView = FieldOfView;
    // The raw pose starts at the object's own, but _previousValid stays false, so the first update
    // jumps to the wanted pose.
    _rawPosition = _state.position;
    _rawRotation = _state.rotation;
}

void VirtualCamera::ReseedNoise() {
    for (int i = 0; i < 3; ++i) {
        _noiseSeedPosition[i] = Random::Range(0.0f, 1000.0f);
        _noiseSeedRotation[i] = Random::Range(0.0f, 1000.0f);
    }
}

void VirtualCamera::OnEnable() {
    // A new stamp on every enable makes the camera enabled last the one with the highest stamp.
    _activationStamp = g_nextStamp++;
    ++g_registryVersion;
    auto& r = Registry();
    // The search keeps a camera from being listed twice.
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void VirtualCamera::OnDisable() {
    ++g_registryVersion;
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// Makes sure no pointer to a destroyed camera stays in the registry; if OnDisable already ran, the
// erase finds nothing and only the version grows.
void VirtualCamera::OnDestroy() { OnDisable(); }

uint64_t VirtualCamera::RegistryVersion() { return g_registryVersion; }

void VirtualCamera::ActiveCameras(std::vector<VirtualCamera*>& out) {
    out.clear();
    for (VirtualCamera* c : Registry())
        if (c->IsActiveAndEnabled()) out.push_back(c);
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
    Transform& self = transform();
    // Without damping the body and aim go straight to their goals. That covers the first update,
    // the one after ForgetPreviousState, and a deltaTime of zero.
    const bool damp = _previousValid && deltaTime > 0.0f;
    Transform* const follow = Follow();
    Transform* const lookAt = LookAt();

    // Body
    glm::vec3 position = self.Position();
    if (follow) {
        const glm::vec3 target = follow->Position();
        glm::quat frame(1.0f, 0.0f, 0.0f, 0.0f);
        if (Binding == BindingMode::LockToTarget) {
            frame = follow->Rotation();
        } else if (Binding == BindingMode::LockToTargetWithWorldUp) {
            const glm::vec3 f = follow->Forward();
            // A target facing almost straight up or down has no usable heading, so the last one is
            // kept instead of letting the camera spin.
            const float wanted = glm::dot(glm::vec2(f.x, f.z), glm::vec2(f.x, f.z)) > 1e-8f ? TargetHeading(f) : _heading;
            // From 350 towards 10 with a share of 0.5 this gives 360, not 180. The heading may
            // grow past a full turn, which DeltaAngle allows for.
            _heading = damp ? _heading + DeltaAngle(_heading, wanted) * _yawDamp(YawDamping, deltaTime) : wanted;
            if (!_yawFrame.valid || !SameBits(_heading, _yawFrame.heading)) _yawFrame = {true, _heading, Yaw(_heading)};
            frame = _yawFrame.frame;
        }
        const glm::vec3 wanted = target + frame * FollowOffset;
        if (damp) {
            if (!_inverseFrame.valid || !SameBits(frame, _inverseFrame.of)) _inverseFrame = {true, frame, glm::inverse(frame)};
            // The remaining distance is turned into the binding frame so each axis can have its
            // own damping, then turned back. With Damping.x = 1 and deltaTime 0.5 the share is
            // 0.9, so 10 units of lag on x shrink to 1.
            glm::vec3 local = _inverseFrame.inverse * (wanted - _rawPosition);
            local.x *= _dampX(Damping.x, deltaTime);
            local.y *= _dampY(Damping.y, deltaTime);
            local.z *= _dampZ(Damping.z, deltaTime);
            position = _rawPosition + frame * local;
        } else {
            position = wanted;
        }
    }
    // Recorded without a follow target too, so a target set later is damped from where the object
    // stands.
    _rawPosition = position;

    // Aim
    glm::quat rotation = self.Rotation();
    if (lookAt) {
        const glm::vec3 dir = lookAt->Position() + TrackedObjectOffset - position;
        // With the aim point practically on the camera there is no direction to look in, so the
        // object's rotation stays.
        if (glm::dot(dir, dir) > 1e-10f) {
            if (!_look.valid || !SameBits(dir, _look.direction)) _look = {true, dir, LookRotation(dir)};
            const glm::quat wanted = _look.rotation;
            if (damp && (HorizontalDamping > 0.0f || VerticalDamping > 0.0f)) {
                const glm::vec3 cur = _rawRotation * glm::vec3(0, 0, 1);
                const glm::vec3 want = wanted * glm::vec3(0, 0, 1);
                // Rounding can push the component slightly past 1, where asin would return NaN;
                // the clamp prevents that.
                const float curPitch = glm::degrees(std::asin(std::clamp(cur.y, -1.0f, 1.0f)));
                const float wantPitch = glm::degrees(std::asin(std::clamp(want.y, -1.0f, 1.0f)));
                const float yaw = HeadingOf(cur) + DeltaAngle(HeadingOf(cur), HeadingOf(want)) * _horizontalDamp(HorizontalDamping, deltaTime);
                const float pitch = curPitch + (wantPitch - curPitch) * _verticalDamp(VerticalDamping, deltaTime);
                const float cp = std::cos(glm::radians(pitch));
                // Rebuilds a unit direction from the two angles: yaw 90 and pitch 0 give (1, 0,
                // 0).
                const glm::vec3 f(std::sin(glm::radians(yaw)) * cp, std::sin(glm::radians(pitch)), std::cos(glm::radians(yaw)) * cp);
                rotation = LookRotation(f);
            } else {
                rotation = wanted;
            }
        }
    }
    _rawRotation = rotation;

    // Written again only when it would change something: other inputs, or the object moved since.
    const bool follows = follow != nullptr, looks = lookAt != nullptr;
    if (!_placed.valid || follows != _placed.follows || looks != _placed.looks ||
        (follows && !SameBits(position, _placed.position)) || (looks && !SameBits(rotation, _placed.rotation)) ||
        !_placed.pose.Holds(self)) {
        if (follows) self.SetPosition(position);
        if (looks) self.SetRotation(rotation);
        _placed = {true, follows, looks, position, rotation, {}};
        // Must come after the writes, so that the pose kept is the one the object ends up with.
        _placed.pose.Keep(self);
    }

    // Noise on top of the pose, not written back, so it never builds up.
    _noiseTime += deltaTime * Noise.FrequencyGain * Noise.Frequency;
    glm::vec3 shake(0.0f), wobble(0.0f);
    if (Noise.AmplitudeGain != 0.0f) {
        for (int i = 0; i < 3; ++i) {
            // A sample of 0.75 becomes 0.5; with amplitude 0.1 and gain 2 the shift is 0.1 units.
            shake[i] = Noise01(_noiseSeedPosition[i], _noiseTime) * Noise.PositionAmplitude[i] * Noise.AmplitudeGain;
            wobble[i] = Noise01(_noiseSeedRotation[i], _noiseTime) * Noise.RotationAmplitude[i] * Noise.AmplitudeGain;
        }
    }
    // Without noise the wobble is the turn of no angles, the same every frame.
    static const glm::quat kNoWobble = EulerToQuat(glm::vec3(0.0f));
    _state.rotation = rotation * (Noise.AmplitudeGain != 0.0f ? EulerToQuat(wobble) : kNoWobble);
    // The shake runs along the camera's own axes, taken before the wobble.
    _state.position = position + rotation * shake;
    _state.fieldOfView = FieldOfView;
    _previousValid = true;
}

}  // namespace Engine
