/*
 * Turns the wheel about its local X axis once completed, then re-aims its cabins, since as
 * children they would tip over with it.
 */
#include "world/plots/views/special/FerrisWheel.h"

#include "platform/core/Transform.h"
#include "platform/core/Time.h"

namespace Game::Runtime::Gameplay::World::Special {

void FerrisWheel::Update() {
    if (!completed || !_wheel) return;
    _wheel->Rotate({_wheelSpeed * Engine::Time::DeltaTime(), 0.0f, 0.0f});
    const glm::vec3 forward = transform().Forward();
    for (auto* cabin : _wheel->Children()) cabin->LookAt(cabin->Position() + forward);
}

}  // namespace Game::Runtime::Gameplay::World::Special
