#pragma once
// A candidate camera: while its component is enabled on an active object it can be live, and the
// brain films through the enabled one with the highest Priority (the latest enabled wins a tie).
// Body: follows a target at FollowOffset (in the target's heading, its full rotation, or world
// axes) with per-axis damping. Aim: looks at a target (plus a world offset) with damping; without
// one the object's own rotation is used, so tweens can turn the camera. Noise shakes the result
// without touching the object, scaled by AmplitudeGain and FrequencyGain.
#include "platform/camera/CameraState.h"
#include "platform/camera/SmoothDamp.h"
#include "platform/core/Component.h"
#include "platform/core/KeptPose.h"
#include "platform/core/Object.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

class Transform;
class GameObject;

class VirtualCamera : public Component {
public:
    enum class BindingMode { WorldSpace, LockToTargetWithWorldUp, LockToTarget };

    struct NoiseSettings {
        float AmplitudeGain = 0.0f;
        float FrequencyGain = 0.0f;
        glm::vec3 PositionAmplitude{0.1f, 0.1f, 0.05f};  // units at gain 1
        glm::vec3 RotationAmplitude{1.0f, 1.0f, 0.5f};   // degrees at gain 1
        float Frequency = 1.0f;                           // noise cycles per second at gain 1
    };

    int Priority = 10;
    float FieldOfView = 60.0f;

    BindingMode Binding = BindingMode::LockToTargetWithWorldUp;
    glm::vec3 FollowOffset{0.0f, 5.0f, -10.0f};
    glm::vec3 Damping{1.0f, 1.0f, 1.0f};  // seconds, per axis of the binding frame
    float YawDamping = 0.0f;              // seconds; heading lag of LockToTargetWithWorldUp

    glm::vec3 TrackedObjectOffset{0.0f};  // world offset of the aim point
    float HorizontalDamping = 0.0f;       // seconds
    float VerticalDamping = 0.0f;

    NoiseSettings Noise;

    void SetFollow(Transform* target);
    void SetLookAt(Transform* target);
    Transform* Follow() const;
    Transform* LookAt() const;

    // The next update goes straight to the wanted pose instead of damping into it.
    void ForgetPreviousState() { _previousValid = false; }
    // Draws new noise offsets from the game's random source.
    void ReseedNoise();

    // The pose the brain films, noise included; valid after the first update.
    const CameraState& State() const { return _state; }
    // Brain only: advances body, aim and noise by `deltaTime`.
    void UpdateCameraState(float deltaTime);

    // Enabled cameras on active objects, in the order they were enabled, into `out` (emptied
    // first), which keeps its room from call to call.
    static void ActiveCameras(std::vector<VirtualCamera*>& out);
    // Changes whenever a camera is enabled or disabled, so a list made since can be used again.
    static uint64_t RegistryVersion();
    uint64_t ActivationStamp() const { return _activationStamp; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Handle<GameObject> _follow;
    Handle<GameObject> _lookAt;
    CameraState _state;
    glm::vec3 _rawPosition{0.0f};  // pose before noise
    glm::quat _rawRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _previousValid = false;
    float _heading = 0.0f;  // degrees about +Y
    KeptDampFraction _yawDamp, _dampX, _dampY, _dampZ, _horizontalDamp, _verticalDamp;
    float _noiseTime = 0.0f;
    glm::vec3 _noiseSeedPosition{0.0f};
    glm::vec3 _noiseSeedRotation{0.0f};
    uint64_t _activationStamp = 0;

    // Answers kept with the very inputs they were worked out from: over a standing target a
    // camera asks the same questions frame after frame.
    struct KeptFrame {
        bool valid = false;
        float heading = 0.0f;
        glm::quat frame{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct KeptInverse {
        bool valid = false;
        glm::quat of{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat inverse{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct KeptLook {
        bool valid = false;
        glm::vec3 direction{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    // The pose last written to the object, skipped while the object still holds it.
    struct KeptPlacement {
        bool valid = false;
        bool follows = false, looks = false;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        KeptPose pose;
    };
    KeptFrame _yawFrame;
    KeptInverse _inverseFrame;
    KeptLook _look;
    KeptPlacement _placed;
};

}  // namespace Engine
