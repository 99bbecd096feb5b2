#include "platform/tween/TweenShortcuts.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {
namespace {
template <class P>
P Bind(P tween, Transform& t) {
    tween->SetTarget(&t);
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
        if (!end->has_value()) {
            const glm::vec3 dir = worldPoint - p->Position();
            *end = glm::length(dir) > 1e-6f ? LookRotation(glm::normalize(dir), up) : start;
        }
        return glm::slerp(start, **end, k);
    });
    return Bind(tw, t);
}

float TweenShortcuts::PunchCurve(float t, int vibrato, float elasticity) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    const float swings = static_cast<float>(std::max(1, vibrato));
    const float wave = std::sin(t * swings * 3.14159265358979f);
    const float decay = 1.0f - t;
    return (wave < 0.0f ? wave * std::clamp(elasticity, 0.0f, 1.0f) : wave) * decay;
}

namespace {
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
