#include "world/plots/views/FerrisWheel.h"

#include "platform/core/Transform.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace Game::Runtime::Gameplay::World {

// Wheels of one town do not all stand alike.
void FerrisWheel::Awake() {
    if (_wheel) _wheel->SetLocalEulerAngles({0.0f, 0.0f, Engine::Random::Range(0.0f, 360.0f)});
}

void FerrisWheel::Update() {
    if (!_wheel) return;
    _wheel->Rotate({0.0f, 0.0f, _wheelSpeed * Engine::Time::DeltaTime()});
    for (auto* cabin : _wheel->Children()) cabin->LookAt({0.0f, 1.0f, 0.0f});
}

}  // namespace Game::Runtime::Gameplay::World
