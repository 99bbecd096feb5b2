#pragma once
// Marks a place where the train's place on the rails is written into the save as it passes.
#include "platform/core/Component.h"

namespace Game::Runtime::Gameplay::World {

class PositionSyncTrigger : public Engine::Component {};

}  // namespace Game::Runtime::Gameplay::World
