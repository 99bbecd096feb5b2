/*
 * Eases a stored goal point and rebuilds a curve toward it, in each LateUpdate while the line is
 * shown and about once a second while hidden. SetTarget stores the goal, LateUpdate moves
 * _currentPoint toward it, and BuildCurve writes the points into _line and puts the follower
 * object at the tip. Construct, run from Awake, makes that follower and copies the width into the
 * line.
 */
#include "train/junction/FlexibleArrowView.h"

#include "platform/camera/SmoothDamp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::Train {

void FlexibleArrowView::Construct() {
    // Awake also lands here, so a repeated call must not create a second follower.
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
    // Speed left from the old target would otherwise carry the point past the new one.
    smoothVelocity = glm::vec3(0.0f);
}

void FlexibleArrowView::EnableView(bool enabled) { _line.Enabled = enabled; }

void FlexibleArrowView::LateUpdate() {
    const float dt = Engine::Time::DeltaTime();
    if (_line.Enabled) {
        _currentPoint = Engine::SmoothDamp(_currentPoint, _nextPoint, smoothVelocity, _changePointTime, dt, _maxChangePointSpeed);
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
    // Rounding can push the dot product just past 1, where acos gives NaN and the angle test
    // fails.
    const float cosine = std::clamp(glm::dot(direction, forward), -1.0f, 1.0f);
    if (length >= 0.00001f && glm::degrees(std::acos(cosine)) >= _clampAngle) {
        // A target 60 degrees off to the right gives side 1, so forward is turned by the default
        // 25 degrees instead.
        const float side = glm::dot(direction, transform().Right()) < 0.0f ? -1.0f : 1.0f;
        direction = glm::angleAxis(glm::radians(_clampAngle * side), glm::vec3(0.0f, 1.0f, 0.0f)) * forward;
    }
    const glm::vec3 end = own + direction * _maxCurveLength;
    if (auto* follower = Follower()) follower->SetPosition(end);
    const glm::vec3 control = own + forward * _curveHeight;
    // Two points at least keep count - 1 from being zero in the division for t.
    const int count = std::max(2, _numSegments);
    _line.Points.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        const float u = 1.0f - t;
        _line.Points[static_cast<size_t>(i)] = u * u * own + 2.0f * u * t * control + t * t * end;
    }
}

}  // namespace Game::Runtime::Gameplay::Train
