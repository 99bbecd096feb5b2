/*
 * Builds tweens that drive a Transform's position, scale or rotation, and one that feeds a plain
 * float to a callback. The Transform factories hand Tween::To a getter and a setter that hold a
 * raw Transform pointer, then Bind sets the target and links the tween to the GameObject so that
 * it ends with it. The getter is read when the tween starts, not when it is created. Punches,
 * shakes, jumps and paths take one of the plain tweens and swap its blend for an interpolator,
 * which works out the value from the captured start and the eased progress.
 */
#include "platform/tween/TweenShortcuts.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {
namespace {
// Templated on the pointer type because SetTarget and SetLink return a plain TweenPtr; handing
// back the argument keeps the Tweener type, so callers can still chain SetInterpolator or From.
template <class P>
P Bind(P tween, Transform& t) {
    tween->SetTarget(&t);
    // The setters keep a bare Transform pointer, so this link must be set on each tween that
    // captures one.
    tween->SetLink(t.gameObject());
    return tween;
}
}  // namespace

TweenShortcuts::Vec3Tween TweenShortcuts::Move(Transform& t, glm::vec3 end, float duration) {
    Transform* p = &t;
    return Bind(Tween::To<glm::vec3>([p] { return p->Position(); }, [p](glm::vec3 v) { p->SetPosition(v); }, end, duration), t);
}

TweenShortcuts::Vec3Tween TweenShortcuts::LocalMove(Transform& t, glm::vec3 end, float duration) {
    Transform* p = &t;
    return Bind(Tween::To<glm::vec3>([p] { return p->LocalPosition(); }, [p](glm::vec3 v) { p->SetLocalPosition(v); }, end,
                                     duration),
                t);
}

namespace {
// The setter reads the whole position back on each write and changes one component, so tweens on
// different axes of the same Transform can run together without undoing each other.
TweenShortcuts::FloatTween LocalAxis(Transform& t, int axis, float end, float duration) {
    Transform* p = &t;
    auto tw = Tween::To<float>([p, axis] { return p->LocalPosition()[axis]; },
                               [p, axis](float v) {
                                   auto pos = p->LocalPosition();
                                   pos[axis] = v;
                                   p->SetLocalPosition(pos);
                               },
                               end, duration);
    return Bind(tw, t);
}
TweenShortcuts::FloatTween ScaleAxis(Transform& t, int axis, float end, float duration) {
    Transform* p = &t;
    auto tw = Tween::To<float>([p, axis] { return p->LocalScale()[axis]; },
                               [p, axis](float v) {
                                   auto s = p->LocalScale();
                                   s[axis] = v;
                                   p->SetLocalScale(s);
                               },
                               end, duration);
    return Bind(tw, t);
}
}  // namespace

TweenShortcuts::FloatTween TweenShortcuts::LocalMoveX(Transform& t, float end, float duration) { return LocalAxis(t, 0, end, duration); }
TweenShortcuts::FloatTween TweenShortcuts::LocalMoveY(Transform& t, float end, float duration) { return LocalAxis(t, 1, end, duration); }
TweenShortcuts::FloatTween TweenShortcuts::LocalMoveZ(Transform& t, float end, float duration) { return LocalAxis(t, 2, end, duration); }

// The speed travels through the duration parameter; SetSpeedBased then reads it as units per
// second, and the real duration is worked out from the distance at the start. A move of 10 units
// at 5 per second lasts 2 seconds. Linear easing keeps the speed constant.
TweenShortcuts::Vec3Tween TweenShortcuts::MoveAtSpeed(Transform& t, glm::vec3 end, float unitsPerSecond, bool local) {
    auto tw = local ? LocalMove(t, end, unitsPerSecond) : Move(t, end, unitsPerSecond);
    tw->SetSpeedBased();
    tw->SetEase(Ease::Linear);
    return tw;
}

TweenShortcuts::Vec3Tween TweenShortcuts::Scale(Transform& t, glm::vec3 end, float duration) {
    Transform* p = &t;
    return Bind(Tween::To<glm::vec3>([p] { return p->LocalScale(); }, [p](glm::vec3 v) { p->SetLocalScale(v); }, end, duration), t);
}
TweenShortcuts::Vec3Tween TweenShortcuts::Scale(Transform& t, float end, float duration) {
    return Scale(t, glm::vec3(end), duration);
}
TweenShortcuts::FloatTween TweenShortcuts::ScaleX(Transform& t, float end, float duration) { return ScaleAxis(t, 0, end, duration); }
TweenShortcuts::FloatTween TweenShortcuts::ScaleY(Transform& t, float end, float duration) { return ScaleAxis(t, 1, end, duration); }

// The blend is a slerp between quaternions, so whole turns are lost: from no rotation, 270 degrees
// about one axis arrives by turning 90 the other way. Use LocalRotateBy for longer spins.
TweenShortcuts::QuatTween TweenShortcuts::Rotate(Transform& t, glm::vec3 eulerDegrees, float duration) {
    Transform* p = &t;
    return Bind(Tween::To<glm::quat>([p] { return p->Rotation(); }, [p](glm::quat q) { p->SetRotation(q); },
                                     EulerToQuat(eulerDegrees), duration),
                t);
}

TweenShortcuts::QuatTween TweenShortcuts::LocalRotate(Transform& t, glm::vec3 eulerDegrees, float duration) {
    Transform* p = &t;
    return Bind(Tween::To<glm::quat>([p] { return p->LocalRotation(); }, [p](glm::quat q) { p->SetLocalRotation(q); },
                                     EulerToQuat(eulerDegrees), duration),
                t);
}

TweenShortcuts::QuatTween TweenShortcuts::LocalRotateBy(Transform& t, glm::vec3 eulerDegrees, float duration) {
    Transform* p = &t;
    auto tw = Tween::To<glm::quat>([p] { return p->LocalRotation(); }, [p](glm::quat q) { p->SetLocalRotation(q); },
                                   glm::quat(1, 0, 0, 0), duration);
    // Scaling the angles before converting keeps turns past 180 degrees: a 360 degree spin stands
    // at 180 when k is 0.5. Multiplying on the right applies the turn in local space. The identity
    // passed as the end is only a placeholder, so EndValue() does not give the final rotation.
    tw->SetInterpolator([eulerDegrees](const glm::quat& start, const glm::quat&, float k) {
        return start * EulerToQuat(eulerDegrees * k);
    });
    return Bind(tw, t);
}

TweenShortcuts::QuatTween TweenShortcuts::LookAt(Transform& t, glm::vec3 worldPoint, float duration, glm::vec3 up) {
    Transform* p = &t;
    auto tw = Tween::To<glm::quat>([p] { return p->Rotation(); }, [p](glm::quat q) { p->SetRotation(q); },
                                   glm::quat(1, 0, 0, 0), duration);
    // The direction is taken when the tween starts, from where the object then stands.
    tw->SetInterpolator([p, worldPoint, up, end = std::make_shared<std::optional<glm::quat>>()](
                            const glm::quat& start, const glm::quat&, float k) {
        // Worked out on the first call and kept, so later frames blend towards one fixed rotation
        // even if the object moves meanwhile. The optional sits behind a shared pointer because
        // the lambda's call is const and copies of it must share the result. Standing on the point
        // leaves no direction to face, so the start rotation is kept.
        if (!end->has_value()) {
            const glm::vec3 dir = worldPoint - p->Position();
            *end = glm::length(dir) > 1e-6f ? LookRotation(glm::normalize(dir), up) : start;
        }
        return glm::slerp(start, **end, k);
    });
    return Bind(tw, t);
}

// A sine of `vibrato` half waves under a linear decay. Negative halves are scaled by elasticity,
// so 0 flattens them and 1 leaves them whole. With vibrato 2 and elasticity 0.5, t = 0.25 gives 1
// * 0.75 = 0.75 and t = 0.75 gives -1 * 0.5 * 0.25 = -0.125.
float TweenShortcuts::PunchCurve(float t, int vibrato, float elasticity) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    const float swings = static_cast<float>(std::max(1, vibrato));
    const float wave = std::sin(t * swings * 3.14159265358979f);
    const float decay = 1.0f - t;
    return (wave < 0.0f ? wave * std::clamp(elasticity, 0.0f, 1.0f) : wave) * decay;
}

namespace {
// Expects a tween whose end value is the punch offset, not a place to reach: the interpolator
// receives it as `punch` and adds a share of it to the start. Linear easing leaves the timing to
// the curve alone.
TweenShortcuts::Vec3Tween Punch(TweenShortcuts::Vec3Tween tw, int vibrato, float elasticity) {
    tw->SetEase(Ease::Linear);
    tw->SetInterpolator([vibrato, elasticity](const glm::vec3& start, const glm::vec3& punch, float k) {
        return start + punch * TweenShortcuts::PunchCurve(k, vibrato, elasticity);
    });
    return tw;
}
}  // namespace

TweenShortcuts::Vec3Tween TweenShortcuts::PunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(Scale(t, punch, duration), vibrato, elasticity);
}

TweenShortcuts::Vec3Tween TweenShortcuts::PunchPosition(Transform& t, glm::vec3 punch, float duration, int vibrato,
                                                        float elasticity) {
    return Punch(LocalMove(t, punch, duration), vibrato, elasticity);
}

TweenShortcuts::QuatTween TweenShortcuts::PunchRotation(Transform& t, glm::vec3 punchDegrees, float duration, int vibrato,
                                                        float elasticity) {
    auto tw = LocalRotateBy(t, punchDegrees, duration);
    tw->SetEase(Ease::Linear);
    // Replaces the interpolator LocalRotateBy installed, so it has to come after that call.
    tw->SetInterpolator([punchDegrees, vibrato, elasticity](const glm::quat& start, const glm::quat&, float k) {
        return start * EulerToQuat(punchDegrees * PunchCurve(k, vibrato, elasticity));
    });
    return tw;
}

namespace {
// Steps a private generator that wraps at 32 bits. It starts from the same constant in each run,
// so the seeds depend only on how many shakes were made before.
uint32_t NextSeed() {
    static uint32_t seed = 0x9E3779B9u;
    seed = seed * 1664525u + 1013904223u;
    return seed;
}
// A number in -1..1 from a seed and an index.
float Hashed(uint32_t seed, uint32_t index) {
    uint32_t h = seed ^ (index * 0x85EBCA6Bu);
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // The low 24 bits fit a float exactly; dividing by about half their range gives 0..2, shifted
    // down to -1..1.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x7FFFFFu) - 1.0f;
}
}  // namespace

// A pure function of its arguments: the same seed and t give the same offset, so a shake can be
// replayed, reversed or jumped into without stored state.
glm::vec3 TweenShortcuts::ShakeOffset(float t, glm::vec3 strength, int vibrato, float randomness, bool fadeOut,
                                      uint32_t seed) {
    if (t <= 0.0f || t >= 1.0f) return glm::vec3(0.0f);
    const int shakes = std::max(vibrato, 1);
    // Offsets at the shake points 1..shakes-1 (zero at both ends), straight lines between them.
    auto at = [&](int i) {
        if (i <= 0 || i >= shakes + 1) return glm::vec3(0.0f);
        // Each direction turns from the one before by up to `randomness` degrees about the axis.
        float angle = 0.0f;
        // Each step turns 180 degrees plus or minus up to `randomness`, so successive shakes tend
        // to opposite sides; at 90 the turn lies between 90 and 270. The sum restarts from the
        // first shake because no angle is kept between calls.
        for (int j = 1; j <= i; ++j) angle += 180.0f + Hashed(seed, static_cast<uint32_t>(j)) * std::clamp(randomness, 0.0f, 180.0f);
        const float a = glm::radians(angle);
        // The altered seed keeps the z tilt independent of the turns made in the xy plane.
        const float tilt = Hashed(seed ^ 0xA511E9B3u, static_cast<uint32_t>(i));
        glm::vec3 dir{std::cos(a), std::sin(a), tilt};
        dir /= std::max(glm::length(dir), 1e-6f);
        // The first shake has full strength and later ones lose equal steps: with 4 shakes the
        // factors are 1, 0.75, 0.5 and 0.25.
        const float fade = fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(shakes) : 1.0f;
        return dir * strength * fade;
    };
    // The shake points split the run into shakes + 1 equal stretches. With 4 shakes, t = 0.5 gives
    // x = 2.5, halfway between points 2 and 3.
    const float x = t * static_cast<float>(shakes + 1);
    const int i = static_cast<int>(x);
    const float f = x - static_cast<float>(i);
    return glm::mix(at(i), at(i + 1), f);
}

namespace {
TweenShortcuts::Vec3Tween Shake(TweenShortcuts::Vec3Tween tw, glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    tw->SetEase(Ease::Linear);
    // Drawn once per tween and captured by value, so all frames and loops of this tween follow the
    // same shake while the next tween gets another.
    const uint32_t seed = NextSeed();
    tw->SetInterpolator([=](const glm::vec3& start, const glm::vec3&, float k) {
        return start + TweenShortcuts::ShakeOffset(k, strength, vibrato, randomness, fadeOut, seed);
    });
    return tw;
}
}  // namespace

TweenShortcuts::Vec3Tween TweenShortcuts::ShakePosition(Transform& t, glm::vec3 strength, float duration, int vibrato,
                                                        float randomness, bool fadeOut) {
    // The end value only fills the parameter; the shake interpolator ignores it and works around
    // the start captured later.
    return Shake(LocalMove(t, t.LocalPosition(), duration), strength, vibrato, randomness, fadeOut);
}

TweenShortcuts::Vec3Tween TweenShortcuts::ShakeScale(Transform& t, glm::vec3 strength, float duration, int vibrato,
                                                     float randomness, bool fadeOut) {
    return Shake(Scale(t, t.LocalScale(), duration), strength, vibrato, randomness, fadeOut);
}

TweenShortcuts::QuatTween TweenShortcuts::ShakeRotation(Transform& t, glm::vec3 strengthDegrees, float duration, int vibrato,
                                                        float randomness, bool fadeOut) {
    auto tw = LocalRotateBy(t, glm::vec3(0.0f), duration);
    tw->SetEase(Ease::Linear);
    const uint32_t seed = NextSeed();
    tw->SetInterpolator([=](const glm::quat& start, const glm::quat&, float k) {
        return start * EulerToQuat(ShakeOffset(k, strengthDegrees, vibrato, randomness, fadeOut, seed));
    });
    return tw;
}

namespace {
TweenShortcuts::Vec3Tween JumpOf(TweenShortcuts::Vec3Tween tw, float power, int jumps) {
    // At least one hop, since zero would remove the arc altogether.
    const int n = std::max(jumps, 1);
    tw->SetEase(Ease::Linear);
    tw->SetInterpolator([power, n](const glm::vec3& start, const glm::vec3& end, float k) {
        // Even progress along the ground; a parabola of height `power` in each hop.
        const float hop = k * static_cast<float>(n);
        const float f = hop - std::floor(hop);
        // 4f(1 - f) is 0 at both ends of a hop and 1 in its middle: with 2 jumps, k = 0.25 gives f
        // = 0.5 and the full `power`. The check for k >= 1 keeps the lift at zero if an ease set
        // later overshoots the end.
        const float lift = k >= 1.0f ? 0.0f : 4.0f * f * (1.0f - f) * power;
        return start + (end - start) * k + glm::vec3(0.0f, lift, 0.0f);
    });
    return tw;
}
}  // namespace

TweenShortcuts::Vec3Tween TweenShortcuts::LocalJump(Transform& t, glm::vec3 end, float power, int jumps, float duration) {
    return JumpOf(LocalMove(t, end, duration), power, jumps);
}

TweenShortcuts::Vec3Tween TweenShortcuts::Jump(Transform& t, glm::vec3 end, float power, int jumps, float duration) {
    return JumpOf(Move(t, end, duration), power, jumps);
}

glm::vec3 TweenShortcuts::PathPoint(const std::vector<glm::vec3>& points, float t, bool curved) {
    if (points.empty()) return glm::vec3(0.0f);
    if (points.size() == 1) return points.front();
    t = std::clamp(t, 0.0f, 1.0f);
    // Walk the straight segments by length (the curve follows the same split).
    float total = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) total += glm::length(points[i] - points[i - 1]);
    // All points coincide, so there is no length to divide along.
    if (total <= 0.0f) return points.back();
    float goal = t * total;
    size_t i = 1;
    for (; i < points.size(); ++i) {
        const float len = glm::length(points[i] - points[i - 1]);
        // Lengths 3 and 1 with t = 0.875 give a goal of 3.5: the first segment uses up 3, and the
        // remaining 0.5 lands halfway along the second. The last segment takes whatever is left,
        // so rounding cannot run past the end.
        if (goal <= len || i + 1 == points.size()) {
            // A repeated point makes a segment of zero length, which counts as finished instead of
            // dividing by zero.
            const float f = len > 0.0f ? std::clamp(goal / len, 0.0f, 1.0f) : 1.0f;
            if (!curved) return glm::mix(points[i - 1], points[i], f);
            const glm::vec3& p1 = points[i - 1];
            const glm::vec3& p2 = points[i];
            // The outer segments lack a neighbour, so one is mirrored from the segment itself;
            // with just two points the curve becomes a straight line.
            const glm::vec3 p0 = i >= 2 ? points[i - 2] : p1 * 2.0f - p2;
            const glm::vec3 p3 = i + 1 < points.size() ? points[i + 1] : p2 * 2.0f - p1;
            const float f2 = f * f, f3 = f2 * f;
            return 0.5f * (2.0f * p1 + (p2 - p0) * f + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * f2 +
                           (3.0f * p1 - p0 - 3.0f * p2 + p3) * f3);
        }
        goal -= len;
    }
    return points.back();
}

TweenShortcuts::Vec3Tween TweenShortcuts::Path(Transform& t, std::vector<glm::vec3> points, float duration, bool curved) {
    auto tw = Move(t, points.empty() ? t.Position() : points.back(), duration);
    // Shared because the interpolator inserts the start point from a const call. After that
    // insertion the front equals the start, so it happens once.
    auto shared = std::make_shared<std::vector<glm::vec3>>(std::move(points));
    tw->SetInterpolator([shared, curved](const glm::vec3& start, const glm::vec3&, float k) {
        if (shared->empty()) return start;
        // The path begins where the object stands when the tween starts.
        if (shared->front() != start) shared->insert(shared->begin(), start);
        return PathPoint(*shared, k, curved);
    });
    return tw;
}

// Not bound to a Transform: it has no target or link, so a caller whose callback refers to an
// object must set a link itself. From fixes the start, so the getter is not consulted.
TweenShortcuts::FloatTween TweenShortcuts::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    auto value = std::make_shared<float>(from);
    auto tw = Tween::To<float>([value] { return *value; },
                               [value, onValue = std::move(onValue)](float v) {
                                   *value = v;
                                   if (onValue) onValue(v);
                               },
                               to, duration);
    tw->From(from);
    return tw;
}

}  // namespace Engine
