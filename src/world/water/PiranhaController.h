#pragma once
// A piranha of a river: it swims between points by one bank, and now and then leaps across to the
// other with a little squash before the jump and a splash at both ends. A train passing near
// makes the leaps likelier.
#include "platform/core/Component.h"
#include "platform/core/KeptAnswer.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <vector>

namespace Game::Runtime::Gameplay::World {

class PiranhaController final : public Engine::Component {
public:
    enum class State : int32_t { Idle = 0, Swim = 1, Anticipate = 2, Jump = 3, Land = 4 };
    enum class Bank : int32_t { Left = 0, Right = 1 };

    std::vector<Engine::Transform*> _leftPoints;
    std::vector<Engine::Transform*> _rightPoints;
    Bank _startBank = Bank::Left;
    Engine::Transform* _model = nullptr;
    Engine::Transform* _splash = nullptr;  // a ring on the water, shown for a moment
    float _swimSpeed = 2.5f;
    float _swimAccel = 4.0f;
    float _arriveDistance = 0.2f;
    float _turnSpeed = 8.0f;
    glm::vec2 _idleWaitRange{0.3f, 1.4f};
    float _wiggleAngle = 14.0f;
    float _wiggleSpeed = 10.0f;
    float _bobAmplitude = 0.05f;
    float _crossChance = 0.35f;
    glm::ivec2 _swimsBetweenCrosses{2, 7};
    float _jumpHeight = 2.5f;
    float _jumpDuration = 0.9f;
    float _anticipationTime = 0.18f;
    float _anticipationDip = 0.25f;
    float _landTime = 0.22f;

    void SetCrossChance(float chance);
    void ResetCrossChance() { _currentCrossChance = _crossChance; }
    float CrossChance() const { return _currentCrossChance; }
    State CurrentState() const { return _state; }
    Bank CurrentBank() const { return _bank; }
    // One frame of the fish (the frame update runs it).
    void Step(float dt);
    int32_t Leaps() const { return _leaps; }

protected:
    void Awake() override;
    void Start() override { EnterIdle(); }
    void Update() override;

private:
    void EnterIdle();
    void ChooseNext();
    glm::vec3 PickPoint(const std::vector<Engine::Transform*>& points) const;
    void TurnToward(const glm::vec3& direction, float dt);
    void Wiggle(float intensity, float dt);
    void BeginAnticipation();
    void BeginJump();
    void Splash();
    const std::vector<Engine::Transform*>& Points(Bank bank) const { return bank == Bank::Left ? _leftPoints : _rightPoints; }
    static Bank Other(Bank bank) { return bank == Bank::Left ? Bank::Right : Bank::Left; }

    State _state = State::Idle;
    Bank _bank = Bank::Left;
    Bank _pendingBank = Bank::Left;
    glm::vec3 _from{0.0f}, _to{0.0f};
    float _elapsed = 0.0f, _duration = 0.0f;
    float _speed = 0.0f;
    float _wigglePhase = 0.0f;
    float _waitLeft = 0.0f;
    int32_t _swimsUntilCross = 0;
    glm::vec3 _modelBaseScale{1.0f};
    glm::quat _jumpModelFromRot{1.0f, 0.0f, 0.0f, 0.0f};
    float _currentCrossChance = 0.35f;
    float _splashLeft = 0.0f;
    int32_t _leaps = 0;
    // The share of a turn for a frame, by turn speed and step.
    Engine::KeptAnswer<std::array<float, 2>, float> _turnShare;
};

}  // namespace Game::Runtime::Gameplay::World
