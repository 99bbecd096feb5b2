#pragma once
// Walks a skin's two paws: they swing and lift in turn with the train's speed and settle back
// exactly into their start pose once it stops.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

#include <glm/gtc/quaternion.hpp>

namespace Game::Runtime::Gameplay::Train {

class PawsWiggle : public Engine::Component {
public:
    Engine::Transform* _leftPaw = nullptr;
    Engine::Transform* _rightPaw = nullptr;
    float _referenceSpeed = 20.0f;
    float _swingAngle = 25.0f;
    float _stepsPerSecond = 3.5f;
    float _liftHeight = 0.04f;
    glm::vec3 _swingAxis{1.0f, 0.0f, 0.0f};
    float _returnSmooth = 5.0f;

    void SetSpeed(float speed) { _speed = speed; }
    // Takes the paws' start poses; called when the paws are set after creation.
    void CaptureStartPose();
    bool Settled() const { return _settled; }

protected:
    void Awake() override { CaptureStartPose(); }
    void Update() override;

private:
    void ApplyPaw(Engine::Transform* paw, const glm::vec3& startPos, const glm::quat& startRot, float s) const;

    glm::vec3 _leftStartPos{0.0f};
    glm::vec3 _rightStartPos{0.0f};
    glm::quat _leftStartRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _rightStartRot{1.0f, 0.0f, 0.0f, 0.0f};
    float _phase = 0.0f;
    float _speed = 0.0f;
    float _amplitude = 0.0f;
    bool _settled = false;
};

}  // namespace Game::Runtime::Gameplay::Train
