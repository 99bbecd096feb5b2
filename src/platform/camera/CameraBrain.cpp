/*
 * Chooses the live virtual camera each update and writes its pose, or a blend towards it, to this
 * object. ManualUpdate does the whole job in a fixed order: update the cameras, advance the
 * running blend, pick the live camera, start a blend or cut if it changed, then evaluate and
 * apply. A blend interrupted by another is nested inside the new one and keeps moving, so the
 * picture does not jump. _output holds the last picture and stays in use when no camera is left.
 */
#include "platform/camera/CameraBrain.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace Engine {
namespace {
// After the late ticks of the scene services (order 0), which move the rig's targets.
constexpr int kBrainHookOrder = 100;
// Limits the chain to four blends, and with it the recursion in Evaluate and Advance.
constexpr int kMaxNestedBlends = 4;
}  // namespace

void CameraBrain::OnEnable() {
    // The hook captures this object, so OnDisable must remove it before the object goes away.
    _hookId = FrameLoop::AddHook(FramePhase::LateUpdate, [this] {
        if (UpdateInLateUpdate) ManualUpdate(IgnoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }, kBrainHookOrder);
}

void CameraBrain::OnDisable() {
    if (_hookId) FrameLoop::RemoveHook(_hookId);
    _hookId = 0;
}

CameraBlendDefinition CameraBrain::FindBlend(const VirtualCamera* from, const VirtualCamera* to) const {
    const std::string fromName = from ? from->gameObject().Name() : std::string();
    const std::string toName = to ? to->gameObject().Name() : std::string();
    // An exact pair wins over a wildcard.
    const CustomCameraBlend* wildcard = nullptr;
    // With entries "*" to B followed by A to B, going from A to B uses the second. Among wildcards
    // the first in the list wins, and DefaultBlend applies when nothing matches.
    for (const auto& b : CustomBlends) {
        const bool fromMatch = b.From == fromName, toMatch = b.To == toName;
        if (fromMatch && toMatch) return b.Blend;
        if (!wildcard && (fromMatch || b.From == "*") && (toMatch || b.To == "*")) wildcard = &b;
    }
    return wildcard ? wildcard->Blend : DefaultBlend;
}

VirtualCamera* CameraBrain::PickLive(uint64_t listed) {
    VirtualCamera* best = nullptr;
    // Updating a camera may enable or disable others, so the pointers gathered before the updates
    // are listed again before use.
    if (listed != VirtualCamera::RegistryVersion()) VirtualCamera::ActiveCameras(_cameras);
    for (VirtualCamera* c : _cameras) {
        // Equal priorities go to the camera activated last.
        if (!best || c->Priority > best->Priority ||
            (c->Priority == best->Priority && c->ActivationStamp() > best->ActivationStamp()))
            best = c;
    }
    return best;
}

CameraState CameraBrain::Evaluate(Blend& blend) {
    // The inner blend is evaluated first and its result becomes this blend's starting pose. Where
    // a camera no longer exists, the last pose stored for it is used.
    if (blend.fromBlend)
        blend.fromLast = Evaluate(*blend.fromBlend);
    else if (VirtualCamera* from = blend.fromCamera.Get())
        blend.fromLast = from->State();
    if (VirtualCamera* to = blend.to.Get()) blend.toLast = to->State();
    const float t = blend.duration > 0.0f ? blend.elapsed / blend.duration : 1.0f;
    return CameraState::Lerp(blend.fromLast, blend.toLast, blend.definition.Evaluate(t));
}

void CameraBrain::Advance(Blend& blend, float deltaTime) {
    blend.elapsed += deltaTime;
    if (!blend.fromBlend) return;
    Advance(*blend.fromBlend, deltaTime);
    if (blend.fromBlend->elapsed >= blend.fromBlend->duration) {
        // The blend underneath has arrived: from here on it is just its camera.
        blend.fromCamera = blend.fromBlend->to;
        // Both values are copied out before reset destroys the inner blend. The stored pose
        // matters if that camera disappears before the next Evaluate.
        blend.fromLast = blend.fromBlend->toLast;
        blend.fromBlend.reset();
    }
}

void CameraBrain::ManualUpdate(float deltaTime) {
    // Negative and NaN steps count as no time passing.
    if (!(deltaTime >= 0.0f)) deltaTime = 0.0f;
    VirtualCamera::ActiveCameras(_cameras);
    // Read before the cameras update, so that changes made during their updates show up as a newer
    // version in PickLive.
    const uint64_t listed = VirtualCamera::RegistryVersion();
    for (VirtualCamera* c : _cameras) c->UpdateCameraState(deltaTime);

    // Advanced before a new blend can be created, so a new one is first shown at elapsed 0,
    // matching the outgoing picture.
    if (_blend) {
        Advance(*_blend, deltaTime);
        if (_blend->elapsed >= _blend->duration) _blend.reset();
    }

    VirtualCamera* live = PickLive(listed);
    VirtualCamera* previous = _live.Get();
    if (live != previous) {
        const CameraBlendDefinition definition = FindBlend(previous, live);
        // Blending needs a picture to start from. A running blend is enough even when the previous
        // camera is gone; the first camera ever, a cut or a zero time switches at once.
        const bool canBlend = live && (previous || _blend) && _hasOutput && definition.Duration() > 0.0f;
        if (canBlend) {
            auto blend = std::make_unique<Blend>();
            // Used as the start when neither a nested blend nor a camera is set below, which is
            // the case once the chain is full.
            blend->fromLast = _output;
            int depth = 0;
            for (Blend* b = _blend.get(); b; b = b->fromBlend.get()) ++depth;
            if (_blend && depth < kMaxNestedBlends)
                blend->fromBlend = std::move(_blend);
            else if (!_blend)
                blend->fromCamera = previous;
            // Too deep: start from where the picture is now.
            blend->to = live;
            blend->definition = definition;
            blend->duration = definition.Duration();
            // If the old chain was too deep to nest, this assignment destroys it.
            _blend = std::move(blend);
        } else {
            _blend.reset();
        }
        // Stored before the event fires, so listeners asking for ActiveVirtualCamera already get
        // the new one.
        _live = live;
        OnCameraActivated(live, previous);
    }

    if (_blend) {
        _output = Evaluate(*_blend);
        _hasOutput = true;
    } else if (live) {
        _output = live->State();
        _hasOutput = true;
    }
    // Until some camera has been live, the object's transform is left alone.
    if (_hasOutput) Apply();
}

void CameraBrain::Apply() {
    transform().SetPositionAndRotation(_output.position, _output.rotation);
    if (auto* camera = GetComponent<Camera>()) camera->FieldOfView = _output.fieldOfView;
}

}  // namespace Engine
