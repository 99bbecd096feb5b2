#pragma once
// Tweens of a Transform: moves, scales, rotations and punches. Each targets the Transform (so
// Tween::KillTarget(&transform) stops it) and dies with the transform's GameObject.
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"

#include <glm/glm.hpp>

#include <vector>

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

    static QuatTween PunchRotation(Transform& t, glm::vec3 punchDegrees, float duration, int vibrato = 10,
                                   float elasticity = 1.0f);

    // Shakes about the start `vibrato` times over the duration, up to `strength` on each axis
    // (degrees for rotations); each shake turns at most `randomness` degrees from the last one's
    // direction, and with `fadeOut` the shakes die down. Ends where it began. The shakes come from
    // the tween's own number sequence, not the game's random source, so they change no seeded run.
    static Vec3Tween ShakePosition(Transform& t, glm::vec3 strength, float duration, int vibrato = 10,
                                   float randomness = 90.0f, bool fadeOut = true);
    static QuatTween ShakeRotation(Transform& t, glm::vec3 strengthDegrees, float duration, int vibrato = 10,
                                   float randomness = 90.0f, bool fadeOut = true);
    static Vec3Tween ShakeScale(Transform& t, glm::vec3 strength, float duration, int vibrato = 10,
                                float randomness = 90.0f, bool fadeOut = true);

    // Hops from where it stands to `end` (local position) in `jumps` arcs that rise `power` units.
    static Vec3Tween LocalJump(Transform& t, glm::vec3 end, float power, int jumps, float duration);
    static Vec3Tween Jump(Transform& t, glm::vec3 end, float power, int jumps, float duration);  // world
    // Along the points (world positions) at an even speed, from where it stands through each in
    // turn; `curved` rounds the corners through the points (Catmull-Rom).
    static Vec3Tween Path(Transform& t, std::vector<glm::vec3> points, float duration, bool curved = false);

    // The offset of a shake at 0..1 of its run (0 at both ends), for a seed.
    static glm::vec3 ShakeOffset(float t, glm::vec3 strength, int vibrato, float randomness, bool fadeOut, uint32_t seed);
    // A point of a path at 0..1 of its length.
    static glm::vec3 PathPoint(const std::vector<glm::vec3>& points, float t, bool curved);

    // A plain float from `from` to `to` handed to `onValue` (virtual tween).
    static FloatTween Float(float from, float to, float duration, std::function<void(float)> onValue);

    // The punch curve: 0 at both ends, peaks at 1 first.
    static float PunchCurve(float t, int vibrato, float elasticity);
};

}  // namespace Engine
