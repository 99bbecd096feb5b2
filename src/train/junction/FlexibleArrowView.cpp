#include "train/junction/FlexibleArrowView.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::Train {

namespace {

// The critically damped follow: reaches the target in about `smoothTime`, never faster than `maxSpeed`.
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float maxSpeed, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    glm::vec3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float length = glm::length(change);
    if (length > maxChange && length > 0.0f) change *= maxChange / length;
    const glm::vec3 goal = current - change;
    const glm::vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    glm::vec3 output = goal + (change + temp) * exp;
    // No overshoot past the target.
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = (output - target) / std::max(dt, 1e-6f);
    }
    return output;
}

}  // namespace

void FlexibleArrowView::Construct() {
    if (_constructed) return;
    _constructed = true;
    auto& follower = Engine::GameObject::Create("TargetFollower", &transform());
    _follower = Engine::Handle<Engine::GameObject>(follower);
    _line.StartWidth = _lineWidth;
    _line.EndWidth = _lineWidth;
    _line.Enabled = false;
}

Engine::Transform* FlexibleArrowView::Follower() const {
    auto* follower = _follower.Get();
    return follower ? &follower->transform() : nullptr;
}

void FlexibleArrowView::SetTargetImmediately(const glm::vec3& point) {
    _nextPoint = point;
    _currentPoint = point;
    smoothVelocity = glm::vec3(0.0f);
}

void FlexibleArrowView::EnableView(bool enabled) { _line.Enabled = enabled; }

void FlexibleArrowView::LateUpdate() {
    const float dt = Engine::Time::DeltaTime();
    if (_line.Enabled) {
        _currentPoint = SmoothDamp(_currentPoint, _nextPoint, smoothVelocity, _changePointTime, _maxChangePointSpeed, dt);
        BuildCurve(_currentPoint);
        return;
    }
    // Hidden, it rests pointing ahead and redraws once a second.
    _disableUpdateTimer -= dt;
    if (_disableUpdateTimer > 0.0f) return;
    _disableUpdateTimer = 1.0f;
    _nextPoint = transform().Forward();
    _currentPoint = _nextPoint;
    BuildCurve(_currentPoint);
}

void FlexibleArrowView::BuildCurve(const glm::vec3& point) {
    const glm::vec3 own = transform().Position();
    const glm::vec3 forward = transform().Forward();
    glm::vec3 direction(point.x - own.x, own.y, point.z - own.z);
    const float length = glm::length(direction);
    direction = length < 0.00001f ? glm::vec3(0.0f) : direction / length;
    const float cosine = std::clamp(glm::dot(direction, forward), -1.0f, 1.0f);
    if (length >= 0.00001f && glm::degrees(std::acos(cosine)) >= _clampAngle) {
        const float side = glm::dot(direction, transform().Right()) < 0.0f ? -1.0f : 1.0f;
        direction = glm::angleAxis(glm::radians(_clampAngle * side), glm::vec3(0.0f, 1.0f, 0.0f)) * forward;
    }
    const glm::vec3 end = own + direction * _maxCurveLength;
    if (auto* follower = Follower()) follower->SetPosition(end);
    const glm::vec3 control = own + forward * _curveHeight;
    const int count = std::max(2, _numSegments);
    _line.Points.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        const float u = 1.0f - t;
        _line.Points[static_cast<size_t>(i)] = u * u * own + 2.0f * u * t * control + t * t * end;
    }
}

}  // namespace Game::Runtime::Gameplay::Train
