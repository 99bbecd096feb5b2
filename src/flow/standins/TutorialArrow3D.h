#pragma once
// Stand-in for the tutorial's 3D arrow until the real one exists: bound in the gameplay scope, does nothing.
#include "platform/core/Component.h"

namespace Game::Runtime::Systems {

class TutorialArrow3D final : public Engine::Component {};

}  // namespace Game::Runtime::Systems
