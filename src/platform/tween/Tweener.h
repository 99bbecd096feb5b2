#pragma once
// A tween of one value through a getter and a setter: floats, 2/3/4-vectors (colours are vec4)
// and rotations (quaternions, the shortest way).
#include "platform/tween/Tween.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Engine {

namespace TweenMath {
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t) { return a + (b - a) * t; }
inline glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }
inline glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t) { return a + (b - a) * t; }
inline glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }
inline float Distance(float a, float b) { return std::fabs(b - a); }
template <class V>
float Distance(const V& a, const V& b) { return glm::length(b - a); }
inline float Distance(const glm::quat& a, const glm::quat& b) {  // degrees
    return glm::degrees(2.0f * std::acos(std::fmin(1.0f, std::fabs(glm::dot(a, b)))));
}
}  // namespace TweenMath

template <class T>
class Tweener final : public Tween {
public:
    using Interpolator = std::function<T(const T& start, const T& end, float easedT)>;

    Tweener(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {
        _duration = duration < 0.0f ? 0.0f : duration;
    }

    // The duration given at creation is read as units (degrees for rotations) per second.
    std::shared_ptr<Tweener> SetSpeedBased() {
        _speed = _duration;
        return Self();
    }
    // Replaces the straight blend from start to end (punches, additive rotations).
    std::shared_ptr<Tweener> SetInterpolator(Interpolator interpolator) {
        _interpolate = std::move(interpolator);
        return Self();
    }
    // Starts from `start` instead of the value read when the tween begins.
    std::shared_ptr<Tweener> From(T start) {
        _fixedStart = true;
        _start = start;
        return Self();
    }
    const T& StartValue() const { return _start; }
    const T& EndValue() const { return _end; }

protected:
    void Startup() override {
        if (!_fixedStart && _getter) _start = _getter();
        if (_speed > 0.0f) _duration = TweenMath::Distance(_start, _end) / _speed;
    }
    void Render(float, float position) override {
        const float t = _duration > 0.0f ? Easing::Evaluate(GetEase(), position / _duration) : 1.0f;
        if (!_setter) return;
        if (_interpolate)
            _setter(_interpolate(_start, _end, t));
        else
            _setter(TweenMath::Lerp(_start, _end, t));
    }

private:
    std::shared_ptr<Tweener> Self() { return std::static_pointer_cast<Tweener>(shared_from_this()); }

    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start{};
    T _end;
    float _speed = 0.0f;
    bool _fixedStart = false;
    Interpolator _interpolate;
};

template <class T>
std::shared_ptr<Tweener<T>> Tween::To(std::function<T()> getter, std::function<void(T)> setter, T end,
                                      float duration) {
    auto t = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
    t->Register();
    return t;
}

}  // namespace Engine
