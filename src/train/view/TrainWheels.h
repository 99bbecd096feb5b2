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
};

}  // namespace Game::Runtime::Gameplay::Train
