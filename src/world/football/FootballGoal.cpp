/*
 * Reports a goal to the controller when the ball's own transform enters the trigger; footballers
 * walking in are ignored, and so is everything until Init has run.
 */
#include "world/football/FootballGoal.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "world/football/FootballController.h"

namespace Game::Runtime::Gameplay::World::Football {

void FootballGoal::Init(FootballController& controller, Engine::Transform& ball) {
    _controller = &controller;
    _ball = &ball;
}

void FootballGoal::OnTriggerEnter(Engine::Collider& other) {
    if (_controller && _ball && &other.transform() == _ball) _controller->Goal(Team);
}

}  // namespace Game::Runtime::Gameplay::World::Football
