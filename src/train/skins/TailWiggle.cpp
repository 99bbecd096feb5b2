/*
 * Turns the tail about its vertical axis by a sine of the phase, relative to the rotation stored
 * in Awake.
 */
#include "train/skins/TailWiggle.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::Train {

void TailWiggle::Awake() { _startRotation = transform().LocalRotation(); }

void TailWiggle::Update() {
    const float dt = Engine::Time::DeltaTime();
    _phase += dt * _speed * SpeedMultiplier;
    // The phase uses the unclamped speed: speed 4 swings four times as fast as speed 1, but no
    // wider.
    const float target = std::clamp(_speed, 0.0f, 1.0f);
    _amplitude += (target - _amplitude) * std::clamp(ReturnSmooth * dt, 0.0f, 1.0f);
    const float yaw = std::sin(_phase) * Angle * _amplitude;
    transform().SetLocalRotation(_startRotation * glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace Game::Runtime::Gameplay::Train
