#pragma once
// Tweens of a Transform: moves, scales, rotations and punches. Each targets the Transform (so
// Tween::KillTarget(&transform) stops it) and dies with the transform's GameObject.
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"

#include <glm/glm.hpp>

namespace Engine {

class Transform;

class TweenShortcuts {
public:
    using Vec3Tween = std::shared_ptr<Tweener<glm::vec3>>;
    using FloatTween = std::shared_ptr<Tweener<float>>;
    using QuatTween = std::shared_ptr<Tweener<glm::quat>>;

    static Vec3Tween Move(Transform& t, glm::vec3 end, float duration);       // world position
    static Vec3Tween LocalMove(Transform& t, glm::vec3 end, float duration);
    static FloatTween LocalMoveX(Transform& t, float end, float duration);
    static FloatTween LocalMoveY(Transform& t, float end, float duration);
    static FloatTween LocalMoveZ(Transform& t, float end, float duration);
    // Speed-based move: units per second instead of a duration.
    static Vec3Tween MoveAtSpeed(Transform& t, glm::vec3 end, float unitsPerSecond, bool local = false);

    static Vec3Tween Scale(Transform& t, glm::vec3 end, float duration);
    static Vec3Tween Scale(Transform& t, float end, float duration);  // uniform
    static FloatTween ScaleX(Transform& t, float end, float duration);
    static FloatTween ScaleY(Transform& t, float end, float duration);

    // To Euler angles in degrees, the shortest way.
    static QuatTween Rotate(Transform& t, glm::vec3 eulerDegrees, float duration);
    static QuatTween LocalRotate(Transform& t, glm::vec3 eulerDegrees, float duration);
    // Adds a local rotation of Euler degrees over the duration (spins past 180 degrees too).
    static QuatTween LocalRotateBy(Transform& t, glm::vec3 eulerDegrees, float duration);
    static QuatTween LookAt(Transform& t, glm::vec3 worldPoint, float duration, glm::vec3 up = {0, 1, 0});

    // Swings away by `punch` and back `vibrato` times, each swing smaller; ends where it began.
    // `elasticity` 0..1 is how far the swings go past the start to the other side.
    static Vec3Tween PunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Vec3Tween PunchPosition(Transform& t, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

    // A plain float from `from` to `to` handed to `onValue` (virtual tween).
    static FloatTween Float(float from, float to, float duration, std::function<void(float)> onValue);

    // The punch curve: 0 at both ends, peaks at 1 first.
    static float PunchCurve(float t, int vibrato, float elasticity);
};

}  // namespace Engine
