#pragma once
// Sits on the main camera's object and films through the live virtual camera: each late update,
// after all movement, it updates the candidates, picks the enabled one with the highest priority,
// blends to it when that changes (the default blend, or a custom one for the pair of names), and
// writes the result into its object's transform and the camera's field of view.
#include "platform/camera/CameraBlendDefinition.h"
#include "platform/camera/CameraState.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <memory>
#include <vector>

namespace Engine {

class CameraBrain : public Component {
public:
    CameraBlendDefinition DefaultBlend;
    std::vector<CustomCameraBlend> CustomBlends;
    bool IgnoreTimeScale = false;
    // false: nothing runs by itself; the owner calls ManualUpdate.
    bool UpdateInLateUpdate = true;

    void ManualUpdate(float deltaTime);

    VirtualCamera* ActiveVirtualCamera() const { return _live.Get(); }
    bool IsBlending() const { return _blend != nullptr; }
    // The blend that applies from one camera to another.
    CameraBlendDefinition FindBlend(const VirtualCamera* from, const VirtualCamera* to) const;
    const CameraState& Output() const { return _output; }

    // The new live camera and the one before it (either may be null).
    Event<VirtualCamera*, VirtualCamera*> OnCameraActivated;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Blend {
        std::unique_ptr<Blend> fromBlend;  // a blend cut short by this one keeps running underneath
        Handle<VirtualCamera> fromCamera;
        CameraState fromLast;  // kept in case the camera goes away mid-blend
        Handle<VirtualCamera> to;
        CameraState toLast;
        CameraBlendDefinition definition;
        float elapsed = 0.0f;
        float duration = 0.0f;
    };
    static CameraState Evaluate(Blend& blend);
    static void Advance(Blend& blend, float deltaTime);
    // From `_cameras`, listed again first when a camera was enabled or disabled since `listed`.
    VirtualCamera* PickLive(uint64_t listed);
    void Apply();

    Handle<VirtualCamera> _live;
    std::unique_ptr<Blend> _blend;
    CameraState _output;
    bool _hasOutput = false;
    int _hookId = 0;
    std::vector<VirtualCamera*> _cameras;  // scratch of each update, kept so a frame allocates nothing
};

}  // namespace Engine
