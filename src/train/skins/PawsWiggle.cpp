/*
 * Each frame the speed is turned into a smoothed amplitude from 0 to 1, which scales the step
 * rate, swing and lift of both paws. Poses are built from the captured start pose, so no error
 * builds up.
 */
#include "train/skins/PawsWiggle.h"

#include "platform/core/Time.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::Train {

void PawsWiggle::CaptureStartPose() {
    if (_leftPaw) {
        _leftStartPos = _leftPaw->LocalPosition();
        _leftStartRot = _leftPaw->LocalRotation();
    }
    if (_rightPaw) {
        _rightStartPos = _rightPaw->LocalPosition();
        _rightStartRot = _rightPaw->LocalRotation();
    }
}

void PawsWiggle::ApplyPaw(Engine::Transform* paw, const glm::vec3& startPos, const glm::quat& startRot, float s) const {
    if (!paw) return;
    paw->SetLocalRotation(startRot * glm::angleAxis(glm::radians(_swingAngle * s * _amplitude), glm::normalize(_swingAxis)));
    // Only the positive half of the sine lifts the paw; in the other half it swings at its start
    // height.
    paw->SetLocalPosition(startPos + glm::vec3(0.0f, 1.0f, 0.0f) * (std::max(s, 0.0f) * _liftHeight * _amplitude));
}

void PawsWiggle::Update() {
    const float dt = Engine::Time::DeltaTime();
    // Speed 10 against a reference of 20 gives 0.5, so a 25 degree swing peaks at 12.5.
    const float target = _referenceSpeed > 0.0f ? std::clamp(_speed / _referenceSpeed, 0.0f, 1.0f) : 0.0f;
    // Clamping the step to 1 keeps a long frame from overshooting the target.
    _amplitude += (target - _amplitude) * std::clamp(_returnSmooth * dt, 0.0f, 1.0f);
    if (_amplitude >= 0.001f) {
        _settled = false;
        const float twoPi = glm::two_pi<float>();
        _phase += _amplitude * dt * _stepsPerSecond * twoPi;
        if (_phase > twoPi) _phase -= twoPi;
        ApplyPaw(_leftPaw, _leftStartPos, _leftStartRot, std::sin(_phase));
        ApplyPaw(_rightPaw, _rightStartPos, _rightStartRot, std::sin(_phase + glm::pi<float>()));
        return;
    }
    // The amplitude only creeps towards zero, so below 0.001 the exact start pose is written once.
    if (_settled) return;
    if (_leftPaw) {
        _leftPaw->SetLocalPosition(_leftStartPos);
        _leftPaw->SetLocalRotation(_leftStartRot);
    }
    if (_rightPaw) {
        _rightPaw->SetLocalPosition(_rightStartPos);
        _rightPaw->SetLocalRotation(_rightStartRot);
    }
    _settled = true;
}

}  // namespace Game::Runtime::Gameplay::Train
