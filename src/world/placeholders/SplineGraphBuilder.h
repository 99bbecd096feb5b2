#pragma once
// Design-time helper of a world template; it does nothing while the game runs.
#include "platform/core/Component.h"

namespace Game::Runtime::Gameplay::World {

class SplineGraphBuilder : public Engine::Component {};

}  // namespace Game::Runtime::Gameplay::World
