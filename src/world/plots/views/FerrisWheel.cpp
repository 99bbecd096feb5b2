#include "world/plots/views/FerrisWheel.h"

#include "platform/core/Transform.h"
#include "world/build/MeshParts.h"
#include "platform/core/Time.h"

namespace Game::Runtime::Gameplay::World {

// Wheels of one town do not all stand alike: each starts at an angle of its own place, which
// leaves the game's shared random sequence (and so a seeded run) as it was.
void FerrisWheel::Awake() {
    if (_wheel) _wheel->SetLocalEulerAngles({0.0f, 0.0f, MeshParts::HashAt(transform().Position(), 7) * 360.0f});
}

void FerrisWheel::Update() {
    if (!_wheel) return;
    _wheel->Rotate({0.0f, 0.0f, _wheelSpeed * Engine::Time::DeltaTime()});
    for (auto* cabin : _wheel->Children()) cabin->LookAt({0.0f, 1.0f, 0.0f});
}

}  // namespace Game::Runtime::Gameplay::World
