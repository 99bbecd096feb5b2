#pragma once
// Marks the parent of a skin model's wheels.
#include "platform/core/Component.h"

namespace Game::Runtime::Gameplay::Train {

class SkinWheelsRoot : public Engine::Component {};

}  // namespace Game::Runtime::Gameplay::Train
