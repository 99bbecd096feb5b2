/*
 * Tells whether a dead end is shown from its game object's own active flag.
 */
#include "world/rail/RailwayDeadEnd.h"

#include "platform/core/GameObject.h"

namespace Game::Runtime::Gameplay::World {

bool RailwayDeadEnd::IsActive() const { return gameObject().ActiveSelf(); }

}  // namespace Game::Runtime::Gameplay::World
