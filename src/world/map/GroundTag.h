#pragma once
// Marks ground for pushed bystanders' collision tests.
#include "platform/core/Component.h"

namespace Game::Runtime::Gameplay::World {

class GroundTag : public Engine::Component {};

}  // namespace Game::Runtime::Gameplay::World
