#include "world/plots/views/Windmill.h"

#include "platform/core/Transform.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace Game::Runtime::Gameplay::World {

// Neighbouring mills do not turn in step.
void Windmill::Awake() {
    if (_propeller) _propeller->SetLocalEulerAngles({0.0f, 0.0f, Engine::Random::Range(0.0f, 360.0f)});
}

void Windmill::Update() {
    if (_propeller) _propeller->Rotate({0.0f, 0.0f, _propellerSpeed * Engine::Time::DeltaTime()});
}

}  // namespace Game::Runtime::Gameplay::World
