#pragma once
// Turns a model's wheels with the speed its wagon runs at.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

#include <vector>

namespace Game::Runtime::Gameplay::Train {

class TrainWheels : public Engine::Component {
public:
    static constexpr float WheelRadius = 0.35f;

    std::vector<Engine::Transform*> Wheels;
    void SetSpeed(float metresPerSecond) { _speed = metresPerSecond; }
    float Angle() const { return _angle; }

protected:
    void Update() override;

private:
    float _speed = 0.0f;
    float _angle = 0.0f;
    // The turn of the last angle: a standing wagon's wheels keep it without working it out again.
    float _spinAngle = 0.0f;
    glm::quat _spin = Engine::EulerToQuat({0.0f, 0.0f, 90.0f});
    // The wheels last given that turn (nothing else turns them): the same wheels at the same
    // angle need no new rotation.
    std::vector<Engine::Transform*> _spun;
};

}  // namespace Game::Runtime::Gameplay::Train
