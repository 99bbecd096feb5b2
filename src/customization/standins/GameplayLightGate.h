#pragma once
// Stand-in for the gameplay light switch of the showcase until the real one exists: bound in the gameplay scope, does nothing.
#include "platform/core/Component.h"

namespace Game::Runtime::Gameplay::Customization {

class GameplayLightGate final : public Engine::Component {};

}  // namespace Game::Runtime::Gameplay::Customization
