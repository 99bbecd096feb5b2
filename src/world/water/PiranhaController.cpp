/*
 * Runs a fish as a state machine that Step advances once a frame. From Idle, ChooseNext leads
 * either to Swim and back to Idle, or through Anticipate, Jump and Land to Idle. The object's own
 * transform carries the position and heading over the water, while the child _model carries the
 * wiggle, dip, pitch and squash, so these never disturb the path. _elapsed and _duration are
 * shared by the three timed states and set anew on entering each. Awake must run before the first
 * EnterIdle, which puts back the model scale recorded there.
 */
#include "world/water/PiranhaController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::World {

namespace {
constexpr float Pi = 3.14159265f;
glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }
}  // namespace

void PiranhaController::Awake() {
    if (_model) _modelBaseScale = _model->LocalScale();
    _bank = _startBank;
    _currentCrossChance = _crossChance;
}

void PiranhaController::SetCrossChance(float chance) { _currentCrossChance = std::clamp(chance, 0.0f, 1.0f); }

void PiranhaController::Update() { Step(Engine::Time::DeltaTime()); }

// Also clears the offset, pitch and squash that the last state left on the model.
void PiranhaController::EnterIdle() {
    _state = State::Idle;
    _speed = 0.0f;
    _waitLeft = Engine::Random::Range(_idleWaitRange.x, _idleWaitRange.y);
    if (_model) {
        _model->SetLocalPosition(glm::vec3(0.0f));
        _model->SetLocalRotation(glm::quat(1, 0, 0, 0));
        _model->SetLocalScale(_modelBaseScale);
    }
}

glm::vec3 PiranhaController::PickPoint(const std::vector<Engine::Transform*>& points) const {
    const glm::vec3 here = transform().Position();
    auto pick = [&] { return points[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(points.size())))]->Position(); };
    glm::vec3 p = pick();
    if (points.size() >= 2)
        for (int i = 0; i < 4; ++i) {
            const glm::vec3 d = p - here;
            if (glm::dot(d, d) >= 4.0f * _arriveDistance * _arriveDistance) break;
            p = pick();
        }
    return p;
}

void PiranhaController::ChooseNext() {
    // A crossing needs the swim count used up, points on the far bank and a lucky draw. The count
    // starts at 0, so the first choice may already be a leap; when the draw fails, the next choice
    // draws again.
    if (_swimsUntilCross <= 0 && !Points(Other(_bank)).empty() && Engine::Random::Value() < _currentCrossChance) {
        _to = PickPoint(Points(Other(_bank)));
        _pendingBank = Other(_bank);
        BeginAnticipation();
        return;
    }
    if (Points(_bank).empty()) {
        EnterIdle();
        return;
    }
    _to = PickPoint(Points(_bank));
    if (_swimsUntilCross > 0) --_swimsUntilCross;
    _speed = 0.0f;
    _state = State::Swim;
}

void PiranhaController::TurnToward(const glm::vec3& direction, float dt) {
    glm::vec3 flat(direction.x, 0.0f, direction.z);
    if (glm::dot(flat, flat) < 0.000001f) return;
    const float length = glm::length(flat);
    flat = length > 0.00001f ? flat / length : glm::vec3(0.0f);
    const glm::quat wanted = Engine::LookRotation(flat, glm::vec3(0, 1, 0));
    // The share of the turn for a frame: the same speed and step ask the same, frame after frame.
    const float share = _turnShare.Get({_turnSpeed, dt}, [](const std::array<float, 2>& a) {
        // Exponential easing keeps the turn rate independent of the frame length: speed 8 at 1/60
        // s covers about 12.5% of the remaining angle.
        return 1.0f - std::exp(-a[0] * a[1]);
    });
    transform().SetRotation(glm::slerp(transform().Rotation(), wanted, share));
}

void PiranhaController::Wiggle(float intensity, float dt) {
    // The beat never falls below a fifth of its full rate, while the yaw shrinks with intensity
    // right down to none.
    _wigglePhase += std::max(intensity, 0.2f) * _wiggleSpeed * dt;
    if (!_model) return;
    _model->SetLocalRotation(Yaw(_wiggleAngle * std::sin(_wigglePhase) * intensity));
    _model->SetLocalPosition({0.0f, _bobAmplitude * std::sin(_wigglePhase / 2.0f), 0.0f});
}

void PiranhaController::BeginAnticipation() {
    _state = State::Anticipate;
    _elapsed = 0.0f;
    _duration = std::max(_anticipationTime, 0.0001f);
    _from = transform().Position();
    glm::vec3 d = _to - _from;
    d.y = 0.0f;
    if (glm::dot(d, d) >= 0.000001f) transform().SetRotation(Engine::LookRotation(glm::normalize(d), glm::vec3(0, 1, 0)));
}

void PiranhaController::BeginJump() {
    _state = State::Jump;
    _elapsed = 0.0f;
    _duration = std::max(_jumpDuration, 0.0001f);
    _from = transform().Position();
    if (_model) {
        _model->SetLocalPosition(glm::vec3(0.0f));
        _model->SetLocalScale(_modelBaseScale);
    }
    Splash();
}

void PiranhaController::Splash() {
    if (!_splash) return;
    _splash->SetPosition(transform().Position());
    _splash->gameObject().SetActive(true);
    _splashLeft = 0.5f;
}

void PiranhaController::Step(float dt) {
    // The ring runs apart from the fish's state, so it goes on while the fish flies or lands; over
    // 0.5 s it widens from 1 to 2 times its size.
    if (_splash && _splashLeft > 0.0f) {
        _splashLeft -= dt;
        const float grow = 1.0f + (0.5f - std::max(_splashLeft, 0.0f)) * 2.0f;
        _splash->SetLocalScale({grow, 1.0f, grow});
        if (_splashLeft <= 0.0f) _splash->gameObject().SetActive(false);
    }
    const glm::vec3 base = _modelBaseScale;
    switch (_state) {
        case State::Idle:
            _wigglePhase += _wiggleSpeed * 0.25f * dt;
            if (_model) _model->SetLocalRotation(Yaw(std::sin(_wigglePhase) * _wiggleAngle * 0.35f));
            _waitLeft -= dt;
            if (_waitLeft <= 0.0f) ChooseNext();
            break;
        case State::Swim: {
            const glm::vec3 here = transform().Position();
            const glm::vec3 d = _to - here;
            const float distance = glm::length(d);
            if (distance <= _arriveDistance) {
                transform().SetPosition(_to);
                EnterIdle();
                break;
            }
            _speed = std::min(_swimSpeed, _speed + _swimAccel * dt);
            // The step is capped at the distance left, so the fish cannot overshoot its point.
            transform().SetPosition(here + d / distance * std::min(_speed * dt, distance));
            TurnToward(d, dt);
            Wiggle(_swimSpeed > 0.0f ? _speed / _swimSpeed : 0.0f, dt);
            break;
        }
        case State::Anticipate: {
            _elapsed += dt;
            const float t = std::clamp(_elapsed / _duration, 0.0f, 1.0f);
            const float s = std::sin(t * Pi / 2.0f);
            if (_model) {
                // With the default dip, s = 1 leaves the model 0.25 lower, 1.35 times as wide and
                // 0.6 times as tall.
                _model->SetLocalPosition({0.0f, -_anticipationDip * s, 0.0f});
                _model->SetLocalScale({base.x * (1 + 0.35f * s), base.y * (1 - 0.4f * s), base.z * (1 + 0.35f * s)});
            }
            if (t >= 1.0f) BeginJump();
            break;
        }
        case State::Jump: {
            _elapsed += dt;
            const float t = std::clamp(_elapsed / _duration, 0.0f, 1.0f);
            // A parabola is added to the straight line: with _jumpHeight 2.5 it gives 0 at both
            // ends and 2.5 at t = 0.5.
            transform().SetPosition(_from + (_to - _from) * t + glm::vec3(0.0f, 4.0f * _jumpHeight * t * (1.0f - t), 0.0f));
            if (_model) {
                const glm::vec2 flat(_to.x - _from.x, _to.z - _from.z);
                const float horizontal = std::max(glm::length(flat) / _duration, 0.01f);
                // The slope of that parabola over time, so the nose points up while rising, is
                // level at the top and points down while falling.
                const float vertical = 4.0f * _jumpHeight * (1.0f - 2.0f * t) / _duration;
                _model->SetLocalRotation(glm::angleAxis(-std::atan2(vertical, horizontal), glm::vec3(1, 0, 0)));
                _model->SetLocalScale({base.x, base.y, base.z * (1.0f + 0.12f * std::sin(Pi * t))});
            }
            if (t >= 1.0f) {
                transform().SetPosition(_to);
                _bank = _pendingBank;
                // Taken before Land starts, which eases the pitch from here back to level.
                if (_model) _jumpModelFromRot = _model->LocalRotation();
                Splash();
                ++_leaps;
                _state = State::Land;
                _elapsed = 0.0f;
                _duration = std::max(_landTime, 0.0001f);
                // The upper bound is exclusive, hence the + 1: the default 2 and 7 give 2 to 7
                // swims.
                _swimsUntilCross = Engine::Random::Range(_swimsBetweenCrosses.x, _swimsBetweenCrosses.y + 1);
            }
            break;
        }
        case State::Land: {
            _elapsed += dt;
            const float t = std::clamp(_elapsed / _duration, 0.0f, 1.0f);
            const float s = std::sin(Pi * t);
            if (_model) {
                _model->SetLocalRotation(glm::slerp(_jumpModelFromRot, glm::quat(1, 0, 0, 0), 3 * t * t - 2 * t * t * t));
                _model->SetLocalScale({base.x * (1 + 0.25f * s), base.y * (1 - 0.3f * s), base.z * (1 + 0.25f * s)});
            }
            if (t >= 1.0f) EnterIdle();
            break;
        }
    }
}

}  // namespace Game::Runtime::Gameplay::World
