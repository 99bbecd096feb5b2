#include "world/plots/views/Windmill.h"

#include "platform/core/Transform.h"
#include "world/build/MeshParts.h"
#include "platform/core/Time.h"

namespace Game::Runtime::Gameplay::World {

// Neighbouring mills do not turn in step: each starts at an angle of its own place, which
// leaves the game's shared random sequence (and so a seeded run) as it was.
void Windmill::Awake() {
    if (_propeller) _propeller->SetLocalEulerAngles({0.0f, 0.0f, MeshParts::HashAt(transform().Position(), 7) * 360.0f});
}

void Windmill::Update() {
    if (_propeller) _propeller->Rotate({0.0f, 0.0f, _propellerSpeed * Engine::Time::DeltaTime()});
}

}  // namespace Game::Runtime::Gameplay::World
