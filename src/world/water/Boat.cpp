/*
 * Rocks a boat's model and sends its follower back to the start whenever the path ends; without a
 * follower it only rocks.
 */
#include "world/water/Boat.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/spline/SplineFollower.h"

#include <cmath>

namespace Game::Runtime::Gameplay::World {

void Boat::Start() {
    if (!_follower) _follower = GetComponent<Engine::SplineFollower>();
    if (!_follower) return;
    _endSubscription = _follower->OnEndReached.Subscribe([this](double) { RestartPath(); });
    RestartPath();
}

void Boat::RestartPath() {
    _follower->Follow = true;
    _follower->Restart(0.0);
}

// With 5 degrees and 2 seconds the roll is 5 at time 0, 0 at 0.5 and -5 at 1.
float Boat::Roll() const { return _tiltAngle * std::cos(2.0f * 3.14159265f * _time / _tiltTime); }

void Boat::Update() {
    _time += Engine::Time::DeltaTime();
    if (_time > _tiltTime) _time -= _tiltTime;
    if (!_model) return;
    glm::vec3 euler = _model->LocalEulerAngles();
    _model->SetLocalEulerAngles({Roll(), euler.y, euler.z});
}

}  // namespace Game::Runtime::Gameplay::World
