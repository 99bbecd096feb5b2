#pragma once
// Swings a skin's tail from side to side, harder the faster the train runs.
#include "platform/core/Component.h"

#include <glm/gtc/quaternion.hpp>

namespace Game::Runtime::Gameplay::Train {

class TailWiggle : public Engine::Component {
public:
    static constexpr float Angle = 20.0f;
    static constexpr float SpeedMultiplier = 0.5f;
    static constexpr float ReturnSmooth = 5.0f;

    void SetSpeed(float speed) { _speed = speed; }
    float Amplitude() const { return _amplitude; }

protected:
    void Awake() override;
    void Update() override;

private:
    glm::quat _startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _phase = 0.0f;
    float _speed = 0.0f;
    float _amplitude = 0.0f;
};

}  // namespace Game::Runtime::Gameplay::Train
