/*
 * Steers the SplineFollower found on the same object in Awake; until then, or without one, the
 * calls do nothing and FollowSpeed reads 0. Move takes its speed from _config, which must be
 * filled first.
 */
#include "world/animals/BaseAnimal.h"

#include "platform/core/GameObject.h"
#include "platform/spline/SplineFollower.h"

namespace Game::Runtime::Gameplay::World::Animals {

void BaseAnimal::Awake() {
    _engine = GetComponent<Engine::SplineFollower>();
    if (_engine) _engine->WrapMode = Engine::FollowerWrapMode::Loop;
}

void BaseAnimal::Init(Engine::SplineComputer& spline) {
    if (_engine) _engine->SetSpline(&spline);
}

void BaseAnimal::Stop() { SetSpeed(0.0f); }
void BaseAnimal::SetSpeed(float speed) {
    if (_engine) _engine->SetFollowSpeed(speed);
}
void BaseAnimal::Move() { SetSpeed(_config.Speed); }
float BaseAnimal::FollowSpeed() const { return _engine ? _engine->FollowSpeed() : 0.0f; }

}  // namespace Game::Runtime::Gameplay::World::Animals
