#pragma once
// A goal of the pitch: the ball entering its trigger scores for the side whose goal it is.
#include "platform/core/Component.h"
#include "platform/physics/ITriggerListener.h"
#include "world/football/FootballTypes.h"

namespace Game::Runtime::Gameplay::World::Football {

class FootballController;

class FootballGoal final : public Engine::Component, public Engine::ITriggerListener {
public:
    Football::Team Team = Football::Team::RED;

    void Init(FootballController& controller, Engine::Transform& ball);
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Transform* _ball = nullptr;
    FootballController* _controller = nullptr;
};

}  // namespace Game::Runtime::Gameplay::World::Football
