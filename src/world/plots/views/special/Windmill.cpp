/*
 * Spins the propeller about its local Z axis, scaled by frame time, while the inherited completed
 * flag is set.
 */
#include "world/plots/views/special/Windmill.h"

#include "platform/core/Transform.h"
#include "platform/core/Time.h"

namespace Game::Runtime::Gameplay::World::Special {

void Windmill::Update() {
    if (completed && _propeller) _propeller->Rotate({0.0f, 0.0f, _propellerSpeed * Engine::Time::DeltaTime()});
}

}  // namespace Game::Runtime::Gameplay::World::Special
