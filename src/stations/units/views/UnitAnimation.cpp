/*
 * Drives the model's scale and height from one sine wave, with separate ranges and cycle lengths
 * for standing and walking. _time counts cycles, not seconds, and carries on when the unit changes
 * between the two.
 */
#include "stations/units/views/UnitAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace Game::Runtime::Gameplay::Units {

void UnitAnimation::Start() {
    if (_phaseDrawn) return;
    _time = Engine::Random::Range(0.0f, 1.0f);
    _phaseDrawn = true;
}

void UnitAnimation::Stay() {
    _isMoving = false;
    // The standing branch of Step writes only the scale, so without this reset the model would
    // stay at whatever height its last step had, up to 0.2.
    if (_model) _model->SetLocalPosition(glm::vec3(0.0f));
}

void UnitAnimation::Update() { Step(Engine::Time::DeltaTime()); }

void UnitAnimation::Step(float deltaTime) {
    if (!_model) return;
    _time += deltaTime / (_isMoving ? _speedMoving : _speedIdle);
    // Dropping all whole cycles at once also handles a long frame: 2.3 becomes 0.3.
    if (_time > 1.0f) _time -= std::floor(_time);
    const float s = std::clamp(0.5f + 0.5f * std::sin(6.2831853f * _time), 0.0f, 1.0f);
    if (_isMoving) {
        _model->SetLocalScale(glm::mix(_moveScale[0], _moveScale[1], s));
        _model->SetLocalPosition(glm::mix(_movePosition[0], _movePosition[1], s));
    } else {
        _model->SetLocalScale(glm::mix(_idleScale[0], _idleScale[1], s));
    }
}

}  // namespace Game::Runtime::Gameplay::Units
