#include "world/plots/RotateFromDirection.h"

#include "platform/core/Transform.h"

namespace Game::Runtime::Gameplay::World {

void RotateFromDirection::Awake() { Look(); }

void RotateFromDirection::UpdateLookRotation(const glm::vec3& direction) {
    _lookDirection = direction;
    Look();
}

// A zero direction has nowhere to look: the object keeps its turn.
void RotateFromDirection::Look() {
    if (glm::dot(_lookDirection, _lookDirection) < 1e-8f) return;
    transform().LookAt(transform().Position() + _lookDirection);
}

}  // namespace Game::Runtime::Gameplay::World
