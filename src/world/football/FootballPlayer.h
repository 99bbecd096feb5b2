#pragma once
// One footballer: goes for the ball when it is near, runs it toward the goal it attacks, shoots
// or passes when an opponent closes in, and otherwise keeps to its place.
#include "platform/core/Component.h"
#include "platform/physics/ICollisionListener.h"
#include "world/football/FootballTypes.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {
class Collider;
class NavMeshAgent;
}  // namespace Engine

namespace Game::Runtime::Gameplay::World::Football {

class FootballBall;
class FootballController;
class FootballGoal;

class FootballPlayer final : public Engine::Component, public Engine::ICollisionListener {
public:
    enum class State : int32_t { PLAYING = 0, PAUSED = 1 };

    FootballPlayer();
    ~FootballPlayer() override;

    Football::Team Team = Football::Team::RED;
    float _attackDistance = 3.0f;
    float _goalShotDistance = 3.0f;
    float _defendDistance = 1.0f;
    float _missingBallTime = 2.0f;

    void Init(FootballController& controller, FootballGoal& goal, FootballBall& ball);
    void OwnBall();
    void LoseBall();
    void Reset();
    void Play() { _state = State::PLAYING; }
    void ShotOnGoal();
    void GivePass();
    bool CheckOpponentsAreNearby() const;
    bool CheckTeammatesAreNearby() const;

    bool HasBall() const { return _ballOwn; }
    State CurrentState() const { return _state; }
    FootballGoal* AttackedGoal() const { return _goal; }
    Engine::NavMeshAgent* Agent() const { return _agent; }
    glm::vec3 StartPosition() const { return _startPosition; }

    void OnCollisionEnter(const Engine::Collision& collision) override { TryTakeBall(collision); }
    void OnCollisionStay(const Engine::Collision& collision) override { TryTakeBall(collision); }

protected:
    void Awake() override;
    void Update() override;

private:
    void TryTakeBall(const Engine::Collision& collision);
    void SpeedBoost();
    void SetDestination(const glm::vec3& point);
    // The colliders on this footballer's object, looked up again when its components change.
    const std::vector<const Engine::Collider*>& OwnColliders() const;

    // The one overlap buffer of every footballer.
    static inline std::array<Engine::Collider*, 20> _checkResults{};
    // Every footballer made and not yet destroyed, whatever its state: the colliders an overlap
    // can count as a footballer's all sit on one of their objects.
    static inline std::vector<FootballPlayer*> _allPlayers;

    FootballController* _controller = nullptr;
    FootballGoal* _goal = nullptr;
    FootballBall* _ball = nullptr;
    Engine::NavMeshAgent* _agent = nullptr;
    glm::vec3 _startPosition{0.0f};
    bool _ballOwn = false;
    State _state = State::PLAYING;
    float _lastLoseBallTime = 0.0f;
    float _normalSpeed = 3.5f;
    glm::vec3 _destination{0.0f};
    bool _hasDestination = false;
    mutable std::vector<const Engine::Collider*> _ownColliders;
    mutable uint32_t _ownCollidersVersion = 0;
};

}  // namespace Game::Runtime::Gameplay::World::Football
